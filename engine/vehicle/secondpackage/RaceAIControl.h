#pragma once
// The second package's race driver: follows an AI path, keeps each waypoint's speed limit, and when a
// body blocks the line ahead moves over within that waypoint's overtake room to pass it.
#include "engine/core/Ref.h"
#include "engine/vehicle/secondpackage/AIDriver.h"
#include "engine/vehicle/secondpackage/AIPath.h"

namespace engine::secondpackage {

class RaceAIControl : public AIDriver {
 public:
  Ref<AIPath> path;
  float reachRadius = 6.f;    // a waypoint this near (on the ground plane) counts as passed
  float lookAhead = 15.f;     // how far ahead a blocking body is seen
  float aimDistance = 8.f;    // how far along the line the driver aims
  float clearHold = 1.f;      // seconds the line must be clear before moving back onto it
  int currentWaypoint = 0;
  // Sideways offset taken to pass (+ right), within the current waypoint's overtake room.
  float overtakeOffset() const { return offset_; }
  // Starts again from the waypoint nearest to the car.
  void Restart();

  void OnEnable() override;
  std::string_view TypeName() const override { return "RaceAIControl"; }

 protected:
  bool Target(Vector3& point, float& maxSpeed) override;

 private:
  float offset_ = 0.f;
  Vector3 lineStart_;
  float clearFor_ = 0.f;
};

}  // namespace engine::secondpackage
