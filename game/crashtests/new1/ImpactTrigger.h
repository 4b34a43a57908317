#pragma once
// Impact volumes of the ramp and side-impact tests, and the ramp's camera range trigger.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/media/Camera.h"

class ImpactTrigger : public engine::Component {
 public:
  bool triggered = false;
  void OnTriggerEnter(engine::Collider* other) override;
  std::string_view TypeName() const override { return "ImpactTrigger"; }

 private:
  engine::Routine EndAfterImpact();
};

class rampTrigger : public engine::Component {
 public:
  engine::Ref<engine::Camera> cam;
  void OnTriggerEnter(engine::Collider* other) override;
  std::string_view TypeName() const override { return "rampTrigger"; }
};
