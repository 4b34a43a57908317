#pragma once
// A level's holder of the player's car (the crash tests' car container), as the car code reads it: the
// HUD takes its car from here and the mode spawning waits until the car is set up. The holder sits
// above the car code and implements this; a level without one has no held car.
class CarPhysicsController;

class PlayerCarHolder {
 public:
  virtual ~PlayerCarHolder() = default;
  // True while the holder is still setting its car up.
  virtual bool IsSpawningCar() const = 0;
  // The controller of the held car, or none.
  virtual CarPhysicsController* HeldCar() const = 0;
};
