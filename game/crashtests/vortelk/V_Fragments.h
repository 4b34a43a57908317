#pragma once
// A piece of an obstacle that sleeps until something other than another fragment hits it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

class V_Fragments : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> rigid;
  bool broken = false;

  void Awake() override;
  void OnCollisionEnter(const engine::Collision& c) override;
  std::string_view TypeName() const override { return "V_Fragments"; }
};
