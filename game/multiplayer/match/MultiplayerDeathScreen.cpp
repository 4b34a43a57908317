/*
 * Switches between driving and the pause or death screen. The static isDead flag links the parts:
 * the wreck of a free-ride car sets it, ShowScreen picks the button from it, and RespawnButton
 * clears it and asks the spawner for a new car. That car's respawn event leads back to FollowCar,
 * which listens for the next wreck.
 */
#include "game/multiplayer/match/MultiplayerDeathScreen.h"

#include "game/multiplayer/MultiplayerPartyController.h"
#include "game/multiplayer/MultiplayerSpawners.h"
#include "game/vehicle/health_damage/CarHealth.h"

using MPC = MultiplayerPartyController;

void MultiplayerDeathScreen::Awake() {
  Instance = this;
  // A wrecked free-ride car marks the player dead until a respawn.
  MultiplayerSpawners::AddCallbackOnPlayerCarSpawn(this, [this] { FollowCar(); });
  MultiplayerSpawners::onPlayerCarRespawned().Add(this, [this] { FollowCar(); });
}

// Runs again for each new car, because the death event belongs to the car's own health component.
// In other modes nothing is hooked up, so a derby wreck does not set isDead.
void MultiplayerDeathScreen::FollowCar() {
  MultiplayerSpawners* spawner = MultiplayerSpawners::Instance();
  if (!spawner || !spawner->PlayerCarHealth || MPC::ModeInMultiplayer != MPC::MultiplayerMode::FreeRide) return;
  spawner->PlayerCarHealth->OnCarDead.Add(this, [] { isDead = true; });
}

void MultiplayerDeathScreen::OnDestroy() {
  OnlineCallbacks::OnDestroy();
  if (Instance.get() == this) Instance = nullptr;
}

void MultiplayerDeathScreen::ShowScreen() {
  if (screen) screen->SetActive(true);
  if (pauseButtonCanvasGroup) {
    // Zero alpha only makes the group invisible, so input is switched off as well. HideScreen has
    // to restore all three values.
    pauseButtonCanvasGroup->SetAlpha(0.f);
    pauseButtonCanvasGroup->interactable = false;
    pauseButtonCanvasGroup->blocksRaycasts = false;
  }
  // The choice is made at this call, so isDead must be set before the screen is shown.
  if (respawnButton) respawnButton->gameObject()->SetActive(isDead);
  if (continueButton) continueButton->gameObject()->SetActive(!isDead);
}

void MultiplayerDeathScreen::HideScreen() {
  if (screen) screen->SetActive(false);
  if (pauseButtonCanvasGroup) {
    pauseButtonCanvasGroup->SetAlpha(1.f);
    pauseButtonCanvasGroup->interactable = true;
    pauseButtonCanvasGroup->blocksRaycasts = true;
  }
}

void MultiplayerDeathScreen::RespawnButton() {
  isDead = false;
  HideScreen();
  // The match scenes hold the spawner, which makes the new car.
  if (MultiplayerSpawners* spawner = MultiplayerSpawners::Instance()) spawner->RequestRespawnCar();
}

void MultiplayerDeathScreen::OnApplicationPause(bool paused) {
  if (paused) Client().Disconnect();
}
