/*
 * Shows the health of the player's current car as a bar, a percentage and a status picture. A
 * spawn leads to OnCarSpawned, which moves the subscriptions to the new car and draws it full;
 * later changes arrive in OnHealthChanged. Reaching zero ends the subscriptions until the next
 * spawn, and only free ride listens for respawns.
 */
#include "game/multiplayer/match/HealthView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "game/multiplayer/MultiplayerPartyController.h"
#include "game/multiplayer/MultiplayerSpawners.h"
#include "game/vehicle/health_damage/CarHealth.h"

namespace {
bool FreeRide() {
  return MultiplayerPartyController::ModeInMultiplayer == MultiplayerPartyController::MultiplayerMode::FreeRide;
}
}  // namespace

void HealthView::Awake() {
  MultiplayerSpawners::AddCallbackOnPlayerCarSpawn(this, [this] { OnCarSpawned(); });
  if (FreeRide()) MultiplayerSpawners::onPlayerCarRespawned().Add(this, [this] { OnCarSpawned(); });
}

void HealthView::OnDestroy() { Unfollow(); }

void HealthView::Unfollow() {
  if (CarHealth* h = _playerCarHealth.get()) {
    h->OnCarHealthChanged.Remove(healthHandler_);
    h->OnCarDead.Remove(deathHandler_);
  }
  healthHandler_ = deathHandler_ = 0;
}

void HealthView::OnCarSpawned() {
  MultiplayerSpawners* spawner = MultiplayerSpawners::Instance();
  CarHealth* health = spawner ? spawner->PlayerCarHealth.get() : nullptr;
  if (!health) return;
  // The old car is released before the reference is replaced, since Unfollow finds its handlers
  // through it.
  Unfollow();
  _playerCarHealth = health;
  healthHandler_ = health->OnCarHealthChanged.Add(this, [this](float hp) { OnHealthChanged(hp); });
  // The wreck is raised before its last hit points are shown: show them, then let the car go.
  if (FreeRide()) {
    deathHandler_ = health->OnCarDead.Add(this, [this] {
      const float hp = _playerCarHealth ? _playerCarHealth->CarHp() : 0.f;
      Unfollow();
      // The health handler is gone by now, so the last value is drawn by a direct call.
      OnHealthChanged(hp);
    });
  }
  // Set before the first draw, because OnHealthChanged divides by it.
  _maxCarHealth = health->originalCarHP();
  if (healthStatusBar) healthStatusBar->color = engine::Color(1.f, 1.f, 1.f, 1.f);  // a new car, a fresh picture
  OnHealthChanged(_maxCarHealth);
}

void HealthView::OnHealthChanged(float hp) {
  // A maximum of zero gives an empty bar instead of a division by zero, and health beyond the
  // maximum shows as full.
  const float fill = _maxCarHealth > 0.f ? std::clamp(hp / _maxCarHealth, 0.f, 1.f) : 0.f;
  if (carHealthFillImage) carHealthFillImage->SetFillAmount(fill);
  if (carHealthPercents) carHealthPercents->SetText(std::to_string(static_cast<int>(std::lround(fill * 100.f))));
  if (healthStatusBar && !healthStatuses.empty()) {
    // Rounds down, so the last picture needs full health: with five pictures, a fill of 0.25 picks
    // index 1 and 0.99 picks index 3.
    const auto k = static_cast<size_t>(fill * static_cast<float>(healthStatuses.size() - 1));
    healthStatusBar->sprite = healthStatuses[std::min(k, healthStatuses.size() - 1)];
  }
  // Tests the hit points and not the rounded percentage, so a car at 0.4 percent shows 0 yet is
  // still followed.
  if (hp <= 0.f) {
    Unfollow();
    if (healthStatusBar) {
      if (!healthStatuses.empty()) healthStatusBar->sprite = healthStatuses.front();
      healthStatusBar->color = engine::Color(0.f, 0.f, 0.f, 1.f);
    }
  }
}
