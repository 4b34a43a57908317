#pragma once
// What the level props ask of code that sits above the modes: a car's hit points and the crash-test
// level's held car. The car's health and the car container implement these; a prop that finds none
// skips that step.
namespace engine {
class CarController;
class Transform;
}  // namespace engine

// Hit points of one car (CarHealth).
class CarHitPoints {
 public:
  virtual ~CarHitPoints() = default;
  virtual void DamageCar(float damage, engine::CarController* attacker, bool limited) = 0;
  virtual void HealCar(float healing) = 0;
  virtual bool IsPlayer() const = 0;
};

// The crash-test level's current car (CarContainer).
class HeldCarSource {
 public:
  virtual ~HeldCarSource() = default;
  // The held car's transform, or none while no car is held.
  virtual engine::Transform* HeldCarTransform() const = 0;
};
