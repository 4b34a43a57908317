#pragma once
// Holds the crash-test car on its lane (world x) while it drives itself at full throttle, so a run
// reaches its target; while the player steers it lets go, and the line the player leaves the car on
// becomes its lane.
#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/vehicle/CarController.h"
#include "game/vehicle/gamemode/MobileButtons.h"

class LaneKeeper : public engine::Component {
 public:
  float laneX = 0.f;
  float gain = 0.25f;     // steer per metre off the lane
  float damping = 0.6f;   // steer per m/s of sideways drift
  float headingGain = 2.f;  // steer per unit of sideways heading
  engine::Ref<MobileButtons> player;  // the driving buttons whose steering wins

  bool PlayerSteers() const { return player && (player->leftInput > 0.f || player->rightInput > 0.f); }

  void FixedUpdate() override {
    auto* car = gameObject()->GetComponent<engine::CarController>();
    if (!car || !car->canControl || !car->rigid) return;
    if (PlayerSteers()) {
      laneX = transform()->position().x;
      holding_ = false;
      return;
    }
    float off = transform()->position().x - laneX;
    float drift = car->rigid->velocity().x;
    float heading = transform()->forward().x;
    steer_ = std::clamp(-(gain * off + damping * drift + headingGain * heading), -1.f, 1.f);
    holding_ = true;
    car->steerInput = steer_;
  }
  // The driving buttons write the steering every frame; the keeper's holds until the next step.
  void LateUpdate() override {
    auto* car = gameObject()->GetComponent<engine::CarController>();
    if (holding_ && car && car->canControl && !PlayerSteers()) car->steerInput = steer_;
  }
  std::string_view TypeName() const override { return "LaneKeeper"; }

 private:
  float steer_ = 0.f;
  bool holding_ = false;
};
