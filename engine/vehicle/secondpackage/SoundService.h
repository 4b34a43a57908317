#pragma once
// The second package's sound service: which car carries the scene's audio listener, and the time scale
// the car sounds follow (their pitch slows with slow motion).
namespace engine::secondpackage {

class VehicleController;

class SoundService {
 public:
  // Puts the listener on this car (adds one when it has none).
  static void SetListener(VehicleController* vehicle);
  // Takes the car's listener away.
  static void RemoveListener(VehicleController* vehicle);
  static float timeScale();
  static void SetTimeScale(float scale);
};

}  // namespace engine::secondpackage
