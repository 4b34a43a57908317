/*
 * Turns a held pedal or the platform's axis into one throttle value per frame. The pedal ramps its
 * own input, and the manager copies it or reads the axis, as chosen once in Awake.
 */
#include "game/crashtests/vortelk/V_InputManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "game/crashtests/vortelk/V_Settings.h"

namespace {
constexpr float kPedalRate = 3.f;  // per second
}

void V_UIController::Update() {
  engine::Button* b = button.get();
  // A disabled button also forgets the press, so the throttle stays at 0 until a new press.
  if (b && !b->interactable()) {
    pressing = false;
    input = 0.f;
    return;
  }
  const float dt = engine::Time::deltaTime();
  // A frame of 0.02 s moves the input by 0.06.
  input = std::clamp(input + (pressing ? kPedalRate : -kPedalRate) * dt, 0.f, 1.f);
}

void V_UIController::OnDisable() {
  input = 0.f;
  pressing = false;
}

V_InputManager* V_InputManager::Instance() {
  if (!instance_) instance_ = engine::FindObjectOfType<V_InputManager>();
  return instance_.get();
}

void V_InputManager::Awake() {
  instance_ = this;
  auto settings = V_Settings::Instance();
  mobile_ = settings && settings->isMobileController;
  if (!mobile_ && gas) engine::Destroy(gas->gameObject());
}

void V_InputManager::Update() {
  if (mobile_) motorInput = gas ? gas->input : 0.f;
  else motorInput = engine::Input::GetAxis("Vertical");
}

void V_InputManager::OnDestroy() {
  // A newer manager may have taken the place already and must keep it.
  if (instance_.get() == this) instance_ = nullptr;
}
