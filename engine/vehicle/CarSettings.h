#pragma once
// The package's settings: one global instance, read by the cars and the driving controls.
namespace engine {

class CarSettings {
 public:
  // How every car handles: the package's driving-behaviour presets.
  enum class BehaviorType { Simulator, Racing, Drift, Fun };
  BehaviorType behaviorType = BehaviorType::Racing;
  static CarSettings& Instance();
  bool useSkidmarks = true;
  bool useParticles = true;  // the package's wheel smoke and sparks
  bool mobileControllerEnabled = true;
  int mobileController = 0;  // touch layout index
  // Selects the touch control layout.
  static void SetMobileController(int index);
  static void ResetForTests();
};

}  // namespace engine
