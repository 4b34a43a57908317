#include "game/appflow/arenaloaders/MainManager.h"

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/media/Screen.h"
#include "game/appflow/arenaloaders/SceneNames.h"

void MainManager::Awake() {
  Instance = this;
  engine::Time::SetTimeScale(1.f);
}

void MainManager::Start() {
  // The daily reminder is scheduled by the notification controller where one runs; none does yet.
  engine::Screen::SetSleepTimeout(-1);
}

// The review manager that opens the store page or the in-app prompt is not part of the game yet.
void MainManager::RateAnyHow() { engine::Debug::Log("[MainManager] no review manager: store page not opened"); }

void MainManager::TryRatePublic() { engine::Debug::Log("[MainManager] no review manager: no review prompt"); }

void MainManager::Rated() { engine::PlayerPrefs::SetInt(ArenaScenes::kWasRatedKey, 1); }
