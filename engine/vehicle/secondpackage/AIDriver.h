#pragma once
// Shared driving of the second package's computer drivers: steers the car toward a point through its
// ordinary inputs (so the car obeys the same physics and contacts as the player's), keeps under a
// speed, and backs out for a moment when it is stuck against something.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Math.h"

namespace engine::secondpackage {

class CarController;

class AIDriver : public Component {
 public:
  float steerSharpness = 2.f;    // steer input per radian of heading error
  float stuckSpeed = 3.f;        // km/h under which a car pushing forward counts as stuck
  float stuckTime = 1.5f;        // seconds stuck before it backs out
  float reverseTime = 1.f;       // seconds of backing out

  CarController* car() const { return car_.get(); }
  bool reversing() const { return reverseLeft_ > 0.f; }
  // Clears the stuck and reverse state, as after a respawn or a change of behaviour.
  void Restart();

  void Awake() override;
  void OnDisable() override;
  void FixedUpdate() override;

 protected:
  // The point to drive to this step and the speed not to pass (km/h); false: stop and wait.
  virtual bool Target(Vector3& point, float& maxSpeed) = 0;

 private:
  void Drive(const Vector3& point, float maxSpeed);
  Ref<CarController> car_;
  float stuckFor_ = 0.f;
  float reverseLeft_ = 0.f;
};

}  // namespace engine::secondpackage
