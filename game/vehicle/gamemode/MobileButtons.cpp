/*
 * Turns touch controls into the inputs of the player's car. Each CarTouchControl smooths its own
 * press into a value, and MobileButtons::Update gathers these and writes them to the car once a
 * spawn callback has supplied one. Online the callback is registered in Awake through
 * OnlineCarHooks, offline in Start through RCCGameController. In online free ride the panel also
 * listens for the car's death and drops it, so Update does nothing until a respawn brings a car
 * back.
 */
#include "game/vehicle/gamemode/MobileButtons.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/vehicle/CarCamera.h"
#include "engine/vehicle/CarSceneManager.h"
#include "engine/vehicle/CarSettings.h"
#include "game/appflow/online/OnlineMatch.h"
#include "game/vehicle/gamemode/OnlineCarHooks.h"
#include "game/vehicle/gamemode/RCCGameController.h"
#include "game/vehicle/health_damage/CarHealth.h"

void CarTouchControl::Update() {
  // A slider overrides both touch and axis, and its value is passed on without smoothing or
  // clamping.
  if (engine::Slider* s = slider.get()) {
    input = s->value();
    return;
  }
  const float dt = engine::Time::deltaTime();
  // axisSign lets two controls share one axis: with -1, an axis at -0.8 gives 0.8 and counts as
  // held, while +0.8 does not.
  bool held = pressing || (!axis.empty() && engine::Input::GetAxis(axis) * axisSign > 0.5f);
  // At sensitivity 5 a frame of 0.02 s adds 0.1, so a full press takes 0.2 s; the limits keep the
  // result within 0 to 1.
  input = held ? std::min(1.f, input + sensitivity * dt) : std::max(0.f, input - gravity * dt);
}

float MobileButtons::GetInput(const CarTouchControl* control) { return control ? control->input : 0.f; }

void MobileButtons::SetMobileController(int index) {
  // Indices outside 0 to 3 are ignored and the current setting stays.
  if (index >= 0 && index <= 3) engine::CarSettings::SetMobileController(index);
}

void MobileButtons::ChangeCamera() {
  if (engine::CarCamera* cam = engine::CarSceneManager::activePlayerCamera()) cam->ChangeCamera();
}

void MobileButtons::Awake() {
  _playerCarController = nullptr;
  OnlineCarHooks* online = OnlineMatch::IsMultiplayer() ? OnlineCarHooks::Installed() : nullptr;
  if (!online) return;
  online->AddCallbackOnPlayerCarSpawn(this, [this] { OnPlayerCarSpawned(); });
  if (OnlineMatch::IsFreeRide()) {
    freeRideOnline_ = true;
    online->onPlayerCarRespawned().Add(this, [this] { OnPlayerCarSpawned(); });
  }
}

void MobileButtons::Start() {
  // The brake button's place is recorded here, before Update can need it to put the button back.
  if (CarTouchControl* brake = brakeButton.get()) orgBrakeButtonPos = brake->transform()->position();
  if (!OnlineMatch::IsMultiplayer()) {
    RCCGameController::AddCallbackOnCarSpawn(this, [this](engine::GameObject* car) { OnPlayerCarSpawned(car); });
  }
}

void MobileButtons::OnPlayerCarSpawned(engine::GameObject* car) {
  _playerCarController = car ? car->GetComponent<CarPhysicsController>() : nullptr;
  if (!_playerCarController) {
    engine::Debug::LogError("[MobileButtons] the spawned car has no CarPhysicsController");
  }
}

void MobileButtons::OnPlayerCarSpawned() {
  OnlineCarHooks* online = OnlineCarHooks::Installed();
  std::optional<OnlineCarHooks::PlayerCar> spawned = online ? online->CurrentPlayerCar() : std::nullopt;
  // With no car to report, the panel keeps the controller it had.
  if (!spawned) return;
  _playerCarController = spawned->controller;
  if (freeRideOnline_) {
    // The old handler goes before the new one is added, so a respawn that reuses the same
    // CarHealth doesn't leave two death handlers on it.
    if (CarHealth* old = _playerCarHealth.get()) old->OnCarDead.Remove(deathHandler_);
    _playerCarHealth = spawned->health;
    if (CarHealth* h = _playerCarHealth.get()) deathHandler_ = h->OnCarDead.Add(this, [this] { OnPlayerCarDead(); });
  }
}

void MobileButtons::OnPlayerCarDead() {
  if (CarHealth* h = _playerCarHealth.get()) h->OnCarDead.Remove(deathHandler_);
  _playerCarController = nullptr;
  _playerCarHealth = nullptr;
}

void MobileButtons::Update() {
  CarPhysicsController* car = _playerCarController.get();
  if (!car) return;
  // canUseNos was read from the car at the end of the previous update, so the button follows a
  // change of useNOS one frame later.
  if (CarTouchControl* nos = NOSButton.get(); nos && nos->gameObject()->activeSelf() != canUseNos) {
    nos->gameObject()->SetActive(canUseNos);
  }
  // When the left button was hidden, showing it again also returns the brake button to its
  // recorded place.
  if (CarTouchControl* left = leftButton.get(); left && !left->gameObject()->activeSelf()) {
    if (CarTouchControl* brake = brakeButton.get()) brake->transform()->SetPosition(orgBrakeButtonPos);
    left->gameObject()->SetActive(true);
  }
  if (CarTouchControl* right = rightButton.get(); right && !right->gameObject()->activeSelf()) {
    right->gameObject()->SetActive(true);
  }
  // The boost button counts as gas too, so boosting needs no second finger; the sum can exceed 1
  // when several are held.
  gasInput = GetInput(gasButton.get()) + GetInput(gradualGasButton.get()) + GetInput(NOSButton.get());
  brakeInput = GetInput(brakeButton.get());
  leftInput = GetInput(leftButton.get());
  rightInput = GetInput(rightButton.get());
  handbrakeInput = GetInput(handbrakeButton.get());
  // Boost rests at 1 and not 0. An input up to 0.4 still gives 1, 0.6 gives 1.5 and a full press
  // 2.5.
  NOSInput = std::clamp(2.5f * GetInput(NOSButton.get()), 1.f, 2.5f);
  canUseNos = car->useNOS;
  // The panel's own fields are refreshed even when the car is not under the player's control; only
  // the writes to the car are held back.
  if (car->canControl && !car->externalController) {
    car->gasInput = gasInput;
    car->brakeInput = brakeInput;
    car->steerInput = rightInput - leftInput;
    car->handbrakeInput = handbrakeInput;
    car->boostInput = NOSInput;
  }
}
