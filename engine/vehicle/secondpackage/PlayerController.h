#pragma once
// Drives one second-package car from a UserInput: axes every frame, one-shot actions as they come, the
// car's sound listener, and the camera view index. It can let the player leave the car when allowed.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/vehicle/secondpackage/UserInput.h"
#include "engine/vehicle/secondpackage/VehicleController.h"

namespace engine::secondpackage {

class PlayerController : public Component {
 public:
  // Found on this object (or added) when the controller wakes.
  Ref<UserInput> Input;
  bool CanExitFromCar = false;
  int CameraView = 0;
  int CameraViewCount = 3;

  // Takes the car; false (and nothing changes) for none.
  bool Initialize(VehicleController* vehicle);
  VehicleController* vehicle() const { return vehicle_.get(); }
  void ExitFromCar();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "PlayerController"; }

 private:
  void Subscribe();
  void Release();
  Ref<VehicleController> vehicle_;
  Ref<UserInput> subscribed_;
  std::vector<int> ids_;
};

}  // namespace engine::secondpackage
