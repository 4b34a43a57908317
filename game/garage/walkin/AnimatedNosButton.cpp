/*
 * Shows the player car's nitro as the button's fill, read anew in each LateUpdate from whichever
 * car is currently held. Start chooses the source of that car: the level's spawn callback, or the
 * online hooks, whose spawn and respawn events both lead to OnPlayerCarSpawned. Online, the car's
 * death event drops the car until the next spawn supplies another. Callbacks hold a Ref and test
 * it, so one that arrives after the button is gone does nothing.
 */
#include "game/garage/walkin/AnimatedNosButton.h"

#include "engine/core/GameObject.h"
#include "game/appflow/online/OnlineMatch.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/gamemode/OnlineCarHooks.h"
#include "game/vehicle/gamemode/RCCGameController.h"
#include "game/vehicle/health_damage/CarHealth.h"

// The floor is taken off both amounts, so the bar empties at 5 rather than at 0: 52.5 of 100 gives
// 47.5 / 95 = 0.5.
float AnimatedNosButton::Fill(float current, float full) {
  // A car whose full amount is at the floor has no nitro to show: empty rather than a division by zero.
  if (full <= kNitroFloor) return 0.f;
  return (current - kNitroFloor) / (full - kNitroFloor);
}

void AnimatedNosButton::Awake() { _animator = GetComponent<engine::Animator>(); }

void AnimatedNosButton::Start() {
  OnlineCarHooks* online = OnlineMatch::IsMultiplayer() ? OnlineCarHooks::Installed() : nullptr;
  engine::Ref<AnimatedNosButton> self(this);
  if (!online) {
    // The level's spawner may place its car after this button wakes: take it when it is placed.
    RCCGameController::AddCallbackOnCarSpawn(this, [self](engine::GameObject* car) {
      AnimatedNosButton* b = self.get();
      if (b && car) b->_playerCarController = car->GetComponent<CarPhysicsController>();
    });
    return;
  }
  online->AddCallbackOnPlayerCarSpawn(this, [self] {
    if (AnimatedNosButton* b = self.get()) b->OnPlayerCarSpawned();
  });
  _playerCarController = nullptr;
  respawnHandler_ = online->onPlayerCarRespawned().Add(this, [self] {
    if (AnimatedNosButton* b = self.get()) b->OnPlayerCarSpawned();
  });
}

void AnimatedNosButton::OnPlayerCarSpawned() {
  OnlineCarHooks* online = OnlineCarHooks::Installed();
  if (!online) return;
  auto car = online->CurrentPlayerCar();
  if (!car) return;
  // The old car's handler goes first, while its health is still known; once the field is
  // overwritten it could no longer be removed. An id of 0 means no handler is registered.
  if (CarHealth* old = _playerCarHealth.get(); old && deathHandler_) old->OnCarDead.Remove(deathHandler_);
  deathHandler_ = 0;
  _playerCarController = car->controller;
  _playerCarHealth = car->health;
  if (CarHealth* health = _playerCarHealth.get()) {
    engine::Ref<AnimatedNosButton> self(this);
    deathHandler_ = health->OnCarDead.Add(this, [self] {
      if (AnimatedNosButton* b = self.get()) b->OnCarDead();
    });
  }
}

void AnimatedNosButton::OnCarDead() {
  if (CarHealth* health = _playerCarHealth.get(); health && deathHandler_) health->OnCarDead.Remove(deathHandler_);
  deathHandler_ = 0;
  // The health must be cleared along with the controller, or LateUpdate would fetch the dead car's
  // controller back through it.
  _playerCarHealth = nullptr;
  _playerCarController = nullptr;
}

void AnimatedNosButton::OnPointerDown(engine::PointerEventData&) {
  if (_animator) _animator->SetBool("pressing", true);
}

void AnimatedNosButton::OnPointerUp(engine::PointerEventData&) {
  if (_animator) _animator->SetBool("pressing", false);
}

void AnimatedNosButton::LateUpdate() {
  if (CarPhysicsController* car = _playerCarController.get()) {
    if (NoSFILLImage) NoSFILLImage->SetFillAmount(Fill(car->NoS, car->NoSFull));
    return;
  }
  // Without a car the button shows full. If a health is still held, the controller found through
  // it drives the fill from the next frame on.
  if (NoSFILLImage) NoSFILLImage->SetFillAmount(1.f);
  if (CarHealth* health = _playerCarHealth.get()) {
    _playerCarController = health->GetComponent<CarPhysicsController>();
  }
}

void AnimatedNosButton::OnDestroy() {
  if (OnlineCarHooks* online = OnlineCarHooks::Installed(); online && respawnHandler_) {
    online->onPlayerCarRespawned().Remove(respawnHandler_);
  }
  if (CarHealth* health = _playerCarHealth.get(); health && deathHandler_) health->OnCarDead.Remove(deathHandler_);
}
