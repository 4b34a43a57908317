#include "game/garage/crashgarage/MenuCameraRotationController.h"

#include "engine/core/GameObject.h"

void MenuCameraRotationController::Awake() {
  if (!orbit) orbit = GetComponent<engine::CarSelectionCamera>();
  if (garageStatusEvent) listener_ = garageStatusEvent->onSendEvent.Add(this, [this](bool s) { SetRotationStatus(s); });
}

void MenuCameraRotationController::Start() {
  if (orbit) orbit->selfTurn = true;
}

void MenuCameraRotationController::OnDestroy() {
  if (garageStatusEvent && listener_) garageStatusEvent->onSendEvent.Remove(listener_);
}

void MenuCameraRotationController::SetRotationStatus(bool status) {
  if (!orbit) return;
  orbit->selfTurn = !status;
  // A timer far below zero keeps the turn held back for as long as the status holds.
  if (status) orbit->turnTimer = -36000.f;
  else orbit->turnTimer = 0.f;
}
