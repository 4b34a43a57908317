#pragma once
// Toggles the car camera between the third-person and the hood view.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/vehicle/CarCamera.h"
#include "game/vehicle/dummy/FallDetection.h"

class TPSHoodCameraSwitch : public engine::Component {
 public:
  void SwitchCameraMode();
  void Start() override;
  std::string_view TypeName() const override { return "TPSHoodCameraSwitch"; }

 private:
  engine::Ref<engine::CarCamera> cam_;
};
