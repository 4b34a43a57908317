#pragma once
// Switches its object off after a time of game time (the destruction package's disable-after helper).
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class DisableAfter : public engine::Component {
 public:
  float time = 3.f;
  void Start() override { StartCoroutine(Run()); }
  std::string_view TypeName() const override { return "DisableAfter"; }

 private:
  engine::Routine Run();
};
