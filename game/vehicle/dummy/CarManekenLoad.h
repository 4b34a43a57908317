#pragma once
// Shows the dummies of a scene when it starts, then goes.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class CarManekenLoad : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> Manekens;
  void Start() override {
    for (auto& m : Manekens) {
      if (m) m->SetActive(true);
    }
    engine::Destroy(this);
  }
  std::string_view TypeName() const override { return "CarManekenLoad"; }
};
