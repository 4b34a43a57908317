#pragma once
// The customisation garage's widgets: the drag-turned camera rig and its drag area, the camera
// positions, the driving-behaviour and drive-train sliders (on the walk-in garage's shown car) and the
// two-button paint-mode switch.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Slider.h"

class RotateGameObj;

namespace walkin {
// A slider's 1, 2, 3 as front-, rear- or all-wheel drive of the customisation garage's car; other
// values change nothing.
void SetDriveTrainFromSlider(float value);
}  // namespace walkin

class CameraControl : public engine::Component {
 public:
  static constexpr float kMinPitch = -75.f, kMaxPitch = 15.f;

  engine::Vector2 Turn;  // x yaw, y pitch input
  engine::Ref<engine::Transform> RootY, RootX, Cam;
  float Sensitivity = 1.f;
  float ScrollDistance = 1.f;
  bool isActive = true;

  void UpdateMe();
  void Start() override;
  std::string_view TypeName() const override { return "CameraControl"; }
};

class DragGarage : public engine::Component,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
 public:
  engine::Ref<CameraControl> cc;
  engine::Ref<RotateGameObj> rgo;
  float speed = 1.f;

  void OnBeginDrag(engine::PointerEventData&) override;
  void OnDrag(engine::PointerEventData&) override;
  void OnEndDrag(engine::PointerEventData&) override;
  std::string_view TypeName() const override { return "DragGarage"; }
};

class CustomCamSystem : public engine::Component {
 public:
  engine::Ref<engine::Transform> StartCamPosition, WheelsCamPos, DriveCamPos, BodyColorCamPos, WheelsSmokeColorCamPos;
  static CustomCamSystem* Instance() { return instance_.get(); }
  void Awake() override { instance_ = this; }
  std::string_view TypeName() const override { return "CustomCamSystem"; }

 private:
  static inline engine::Ref<CustomCamSystem> instance_;
};

class CarBehaviourSlider : public engine::Component {
 public:
  engine::Ref<engine::Slider> carBehaviourSlider;
  void SetBehaviourTypeBySlider(engine::Slider* slider);
  void Start() override;
  std::string_view TypeName() const override { return "CarBehaviourSlider"; }
};

class CarDriveTrainSlider : public engine::Component {
 public:
  engine::Ref<engine::Slider> DriveTrainSlider;
  void SetDriveTrainModeBySlider(engine::Slider* slider);
  void Start() override;
  std::string_view TypeName() const override { return "CarDriveTrainSlider"; }
};

class PaintModeButtons : public engine::Component {
 public:
  engine::Ref<engine::Image> BodyColor, SmokeColor;
  void SelectBodyColor();
  void SelectSmokeColor();
  void Start() override { SelectBodyColor(); }
  std::string_view TypeName() const override { return "PaintModeButtons"; }
};
