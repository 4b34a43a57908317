/*
 * Drives the arrow from two static events: a coin's start shows it and begins a routine that aims
 * it each frame, and a pick stops the routine and hides it. One handle holds that routine, so it
 * is stopped before being replaced.
 */
#include "game/multiplayer/match/MultiplayerCoinPicker.h"

#include "engine/core/GameObject.h"
#include "game/multiplayer/match/MultiplayerCoin.h"
#include "game/multiplayer/match/MultiplayerCoinManager.h"

void MultiplayerCoinPicker::Awake() {
  engine::Ref<MultiplayerCoinPicker> self = this;
  spawnedHandler_ = MultiplayerCoin::OnCoinSpawned().Add(this, [self](engine::Transform* coin) {
    if (self) self->Show(coin);
  });
  pickedHandler_ = MultiplayerCoinManager::OnCoinPickedUpEvent().Add(this, [self] {
    if (self) self->Hide();
  });
  if (arrow) arrow->SetActive(false);
}

void MultiplayerCoinPicker::OnDestroy() {
  // The events are static and outlive this component, so both handlers are taken off by the ids
  // saved in Awake.
  StopCoroutine(_navigationRoutine);
  MultiplayerCoin::OnCoinSpawned().Remove(spawnedHandler_);
  MultiplayerCoinManager::OnCoinPickedUpEvent().Remove(pickedHandler_);
}

void MultiplayerCoinPicker::Show(engine::Transform* coin) {
  if (!coin) return;
  // Without this, the routine for an earlier coin would keep turning the same arrow.
  StopCoroutine(_navigationRoutine);
  if (arrow) arrow->SetActive(true);
  _navigationRoutine = StartCoroutine(Point(coin));
}

void MultiplayerCoinPicker::Hide() {
  StopCoroutine(_navigationRoutine);
  if (arrow) arrow->SetActive(false);
}

// Holding a Ref, not the raw pointer, lets the loop notice that the coin is gone.
engine::Routine MultiplayerCoinPicker::Point(engine::Ref<engine::Transform> coin) {
  // A coin removed without a pick (its room went away) leaves nothing to point at.
  while (coin) {
    if (arrow) arrow->transform()->LookAt(coin.get());
    co_await engine::NextFrame{};
  }
  if (arrow) arrow->SetActive(false);
}
