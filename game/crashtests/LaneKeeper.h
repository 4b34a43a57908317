#pragma once
// The player's thumb on the steering in the crash-test scenes: keeps the car on its lane (world x)
// while it drives itself at full throttle, so a run reaches its target.
#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/vehicle/CarController.h"

class LaneKeeper : public engine::Component {
 public:
  float laneX = 0.f;
  float gain = 0.25f;     // steer per metre off the lane
  float damping = 0.6f;   // steer per m/s of sideways drift
  float headingGain = 2.f;  // steer per unit of sideways heading

  void FixedUpdate() override {
    auto* car = gameObject()->GetComponent<engine::CarController>();
    if (!car || !car->canControl || !car->rigid) return;
    float off = transform()->position().x - laneX;
    float drift = car->rigid->velocity().x;
    float heading = transform()->forward().x;
    car->steerInput = std::clamp(-(gain * off + damping * drift + headingGain * heading), -1.f, 1.f);
  }
  std::string_view TypeName() const override { return "LaneKeeper"; }
};
