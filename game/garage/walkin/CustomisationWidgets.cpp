/*
 * Connects the garage's sliders, drag area and paint buttons to the camera rig, the shared car
 * settings and the shown car. The two sliders read the present choice in Start and write it back
 * through their setters, mapping positions 1 to 3 to a mode each way. DragGarage drives
 * CameraControl by calling UpdateMe on each drag event.
 */
#include "game/garage/walkin/CustomisationWidgets.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/math/Quaternion.h"
#include "engine/vehicle/CarCustomization.h"
#include "engine/vehicle/CarSettings.h"
#include "game/garage/walkin/GarageController.h"
#include "game/modes/movers/TweenRotation.h"
#include "game/vehicle/CarPhysicsController.h"

namespace walkin {

void SetDriveTrainFromSlider(float value) {
  // The fraction is dropped before the shift to a zero-based mode: 2.9 becomes 2, then mode 1,
  // while 0.5 becomes -1 and is ignored.
  const int mode = static_cast<int>(std::trunc(value)) - 1;
  if (mode < 0 || mode > 2) return;
  if (CarPhysicsController* car = GarageControllerCustom::CurrentController()) {
    engine::CarCustomization::SetDrivetrain(car, static_cast<engine::CarDriveTrain>(mode));
  }
}

}  // namespace walkin

void CameraControl::Start() {
  if (RootY) Turn.x = RootY->localEulerAngles().y;
  if (RootX) Turn.y = RootX->localEulerAngles().x;
}

void CameraControl::UpdateMe() {
  if (!engine::Input::GetMouseButton(0) && engine::Input::touchCount() == 0) return;
  Turn.x += engine::Input::GetAxis("Mouse X") * Sensitivity;
  Turn.y = std::clamp(Turn.y + engine::Input::GetAxis("Mouse Y") * Sensitivity, kMinPitch, kMaxPitch);
  if (RootY) RootY->SetLocalRotation(engine::Quaternion::Euler(0.f, Turn.x, 0.f));
  // Pitch is applied at half size and reversed, so the limits of -75 and 15 tilt the rig between
  // 37.5 and -7.5 degrees. Yaw has no limit.
  if (RootX) RootX->SetLocalRotation(engine::Quaternion::Euler(Turn.y * -0.5f, 0.f, 0.f));
}

void DragGarage::OnBeginDrag(engine::PointerEventData&) {
  if (rgo) rgo->isActive = false;
  // UpdateMe does not test this flag, so the drag still turns the camera while it is off.
  if (cc) cc->isActive = false;
}

void DragGarage::OnDrag(engine::PointerEventData&) {
  if (cc) cc->UpdateMe();
}

void DragGarage::OnEndDrag(engine::PointerEventData&) {
  if (rgo) rgo->isActive = true;
  if (cc) cc->isActive = true;
}

void CarBehaviourSlider::Start() {
  if (!carBehaviourSlider) return;
  using B = engine::CarSettings::BehaviorType;
  const B b = engine::CarSettings::Instance().behaviorType;
  // Any behaviour other than Simulator or Drift shows as 3, the slot that kBySlider maps to Fun.
  carBehaviourSlider->SetValue(b == B::Simulator ? 1.f : b == B::Drift ? 2.f : 3.f);
}

void CarBehaviourSlider::SetBehaviourTypeBySlider(engine::Slider* slider) {
  if (!slider) return;
  using B = engine::CarSettings::BehaviorType;
  static constexpr B kBySlider[] = {B::Simulator, B::Drift, B::Fun};
  const int i = static_cast<int>(std::trunc(slider->value())) - 1;
  if (i < 0 || i > 2) return;
  engine::CarSettings::Instance().behaviorType = kBySlider[i];
}

void CarDriveTrainSlider::Start() {
  CarPhysicsController* car = GarageControllerCustom::CurrentController();
  if (!DriveTrainSlider || !car) return;
  DriveTrainSlider->SetValue(static_cast<float>(static_cast<int>(car->driveTrain) + 1));
}

void CarDriveTrainSlider::SetDriveTrainModeBySlider(engine::Slider* slider) {
  if (slider) walkin::SetDriveTrainFromSlider(slider->value());
}

void PaintModeButtons::SelectBodyColor() {
  // Each selection paints both images, so exactly one is green when both are set.
  if (BodyColor) BodyColor->color = {0, 1, 0, 1};
  if (SmokeColor) SmokeColor->color = {1, 1, 1, 1};
}

void PaintModeButtons::SelectSmokeColor() {
  if (SmokeColor) SmokeColor->color = {0, 1, 0, 1};
  if (BodyColor) BodyColor->color = {1, 1, 1, 1};
}
