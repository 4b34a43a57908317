#pragma once
// The player's input to a second-package car: steering, throttle, brake and boost (from the keyboard
// axes on the desktop, from on-screen controls on a phone), and the one-shot actions the player
// controller and the scene controller carry out.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine::secondpackage {

class UserInput : public Component {
 public:
  float horizontal = 0.f, vertical = 0.f, brake = 0.f;
  bool boost = false;
  // On the desktop the keyboard feeds the axes and the scene keys.
  bool ReadKeyboard = true;

  Event<> OnNextGear, OnPrevGear, OnSwitchLights, OnSwitchLeftTurnSignal, OnSwitchRightTurnSignal,
      OnSwitchAlarm, OnConnectTrailer, OnResetCar, OnChangeView, OnRestoreCar;
  // Scene keys: restart, next car, time scale down and up.
  Event<> OnRestartScene, OnSetNextCar;
  Event<float> OnChangeTimeScale;

  void NextGear() { OnNextGear(); }
  void PrevGear() { OnPrevGear(); }
  void SwitchLights() { OnSwitchLights(); }
  void SwitchLeftTurnSignal() { OnSwitchLeftTurnSignal(); }
  void SwitchRightTurnSignal() { OnSwitchRightTurnSignal(); }
  void SwitchAlarm() { OnSwitchAlarm(); }
  void ConnectTrailer() { OnConnectTrailer(); }
  void ResetCar() { OnResetCar(); }
  void ChangeView() { OnChangeView(); }
  void RestoreCar() { OnRestoreCar(); }

  void Update() override;
  std::string_view TypeName() const override { return "UserInput"; }
};

}  // namespace engine::secondpackage
