/*
 * Runs the free-ride loop on this device: follow the current car, and on its wreck swap the
 * driving UI for the respawn panel after a short wait. The button's request brings a new car,
 * whose spawn event leads back to OnCar. Start also makes sure the coin manager is asked for.
 */
#include "game/multiplayer/match/MultiplayerFreeRideGameController.h"

#include "game/multiplayer/MultiplayerPartyController.h"
#include "game/multiplayer/MultiplayerSpawners.h"
#include "game/multiplayer/match/MultiplayerCoinManager.h"
#include "game/services/AnalyticsEventer.h"
#include "game/vehicle/health_damage/CarHealth.h"

void MultiplayerFreeRideGameController::Start() {
  // The derby has its own rules component, so this one removes itself before hooking anything up.
  if (MultiplayerPartyController::ModeInMultiplayer == MultiplayerPartyController::MultiplayerMode::Derby) {
    engine::Destroy(this);
    return;
  }
  AnalyticsEventer::AddLog("Start_Online_Free_Ride");
  MultiplayerCoinManager::Instance();  // the master creates the room's coin manager
  if (playerCounter) playerCounter->SetActive(false);
  MultiplayerSpawners::AddCallbackOnPlayerCarSpawn(this, [this] { OnCar(); });
  MultiplayerSpawners::onPlayerCarRespawned().Add(this, [this] { OnCar(); });
}

void MultiplayerFreeRideGameController::OnDestroy() {
  if (_currenPlayerCarHealth) _currenPlayerCarHealth->OnCarDead.Remove(deathHandler_);
}

void MultiplayerFreeRideGameController::OnCar() {
  MultiplayerSpawners* spawner = MultiplayerSpawners::Instance();
  if (!spawner || !spawner->PlayerCarHealth) return;
  // Taking the old handler off first leaves exactly one, even if this runs twice for the same car.
  if (_currenPlayerCarHealth) _currenPlayerCarHealth->OnCarDead.Remove(deathHandler_);
  _currenPlayerCarHealth = spawner->PlayerCarHealth;
  deathHandler_ = _currenPlayerCarHealth->OnCarDead.Add(this, [this] { OnDead(); });
}

// The handler is dropped on the first death, so one wreck schedules one respawn panel. OnCar hooks
// up the next car.
void MultiplayerFreeRideGameController::OnDead() {
  if (_currenPlayerCarHealth) _currenPlayerCarHealth->OnCarDead.Remove(deathHandler_);
  deathHandler_ = 0;
  if (inGameUIPanel) inGameUIPanel->SetActive(false);
  StartCoroutine(ShowRespawnLater());
}

engine::Routine MultiplayerFreeRideGameController::ShowRespawnLater() {
  // The driving UI is already hidden during these two seconds; the panel follows after them.
  co_await engine::WaitForSecondsRealtime{2.f};
  if (respawnPanel) respawnPanel->SetActive(true);
}

void MultiplayerFreeRideGameController::RequestRespawn() {
  // The panel's button: back to driving with a new car.
  if (respawnPanel) respawnPanel->SetActive(false);
  // The panels are swapped at once, without waiting for the spawner to deliver the car.
  if (inGameUIPanel) inGameUIPanel->SetActive(true);
  if (MultiplayerSpawners* spawner = MultiplayerSpawners::Instance()) spawner->RequestRespawnCar();
}
