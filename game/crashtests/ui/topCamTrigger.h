#pragma once
// Switches the car camera to the top view on entry at a start zone, back to third person at an end zone.
#include "engine/core/Component.h"
#include "game/vehicle/dummy/FallDetection.h"

class topCamTrigger : public engine::Component {
 public:
  enum class StartEnd { start = 0, end = 1 };
  StartEnd triggerType = StartEnd::start;
  void OnTriggerEnter(engine::Collider* other) override;
  std::string_view TypeName() const override { return "topCamTrigger"; }
};
