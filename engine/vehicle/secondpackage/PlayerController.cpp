/*
 * Links an input source to whichever vehicle is held at the moment. Handlers are attached once in
 * Awake and look up the vehicle when an event arrives, so changing cars needs no new subscription.
 * Update copies the axes, Release zeroes them before letting go, and OnDestroy detaches the
 * handlers.
 */
#include "engine/vehicle/secondpackage/PlayerController.h"

#include "engine/core/GameObject.h"
#include "engine/vehicle/secondpackage/CarController.h"
#include "engine/vehicle/secondpackage/SoundService.h"

namespace engine::secondpackage {

void PlayerController::Awake() {
  if (!Input) Input = GetComponent<UserInput>();
  if (!Input) Input = gameObject()->AddComponent<UserInput>();
  Subscribe();
}

void PlayerController::Subscribe() {
  if (subscribed_ || !Input) return;
  // Remembered separately because Input is public and may be reassigned, while the handlers stay
  // on this one.
  subscribed_ = Input;
  UserInput* in = Input.get();
  auto onCar = [this](auto fn) {
    return [this, fn] {
      if (auto* car = dynamic_cast<CarController*>(vehicle_.get())) fn(*car);
    };
  };
  // The ids are stored in the same order as the event array in OnDestroy, which pairs them by
  // index; change both together.
  ids_ = {
      in->OnNextGear.Add(onCar([](CarController& c) { c.NextGear(); })),
      in->OnPrevGear.Add(onCar([](CarController& c) { c.PrevGear(); })),
      in->OnSwitchLights.Add(onCar([](CarController& c) { c.SwitchLights(); })),
      in->OnSwitchLeftTurnSignal.Add(onCar([](CarController& c) { c.SwitchLeftTurnSignal(); })),
      in->OnSwitchRightTurnSignal.Add(onCar([](CarController& c) { c.SwitchRightTurnSignal(); })),
      in->OnSwitchAlarm.Add(onCar([](CarController& c) { c.SwitchAlarm(); })),
      in->OnResetCar.Add([this] {
        if (vehicle_) vehicle_->ResetVehicle();
      }),
      in->OnRestoreCar.Add([this] {
        if (vehicle_) vehicle_->RestoreVehicle();
      }),
      in->OnChangeView.Add([this] { CameraView = CameraViewCount > 0 ? (CameraView + 1) % CameraViewCount : 0; }),
  };
}

bool PlayerController::Initialize(VehicleController* vehicle) {
  if (!vehicle) return false;
  // Another car's inputs are zeroed so it does not keep driving on the last ones; taking the same
  // car again leaves them as they are.
  if (vehicle_.get() != vehicle) Release();
  vehicle_ = vehicle;
  SoundService::SetListener(vehicle);
  return true;
}

void PlayerController::Release() {
  if (auto* car = dynamic_cast<CarController*>(vehicle_.get())) {
    car->horizontal = car->vertical = car->brake = 0.f;
    car->boost = false;
  }
  vehicle_ = nullptr;
}

void PlayerController::ExitFromCar() {
  if (!CanExitFromCar || !vehicle_) return;
  // Must precede Release, which clears the vehicle reference passed here.
  SoundService::RemoveListener(vehicle_.get());
  Release();
}

void PlayerController::Update() {
  // A vehicle that is not a CarController gets no axes, though reset and restore still reach it.
  auto* car = dynamic_cast<CarController*>(vehicle_.get());
  if (!car || !Input) return;
  car->horizontal = Input->horizontal;
  car->vertical = Input->vertical;
  car->brake = Input->brake;
  car->boost = Input->boost;
}

void PlayerController::OnDestroy() {
  if (UserInput* in = subscribed_.get()) {
    Event<>* events[] = {&in->OnNextGear,    &in->OnPrevGear,  &in->OnSwitchLights,
                         &in->OnSwitchLeftTurnSignal, &in->OnSwitchRightTurnSignal, &in->OnSwitchAlarm,
                         &in->OnResetCar,    &in->OnRestoreCar, &in->OnChangeView};
    for (size_t i = 0; i < ids_.size() && i < std::size(events); ++i) events[i]->Remove(ids_[i]);
  }
  ids_.clear();
}

}  // namespace engine::secondpackage
