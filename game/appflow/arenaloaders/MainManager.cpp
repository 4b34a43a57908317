/*
 * Prepares the arena menu as it opens and serves its rate buttons. Both review launches are passed
 * on to RateManager, while the rated flag is kept here in the player preferences.
 */
#include "game/appflow/arenaloaders/MainManager.h"

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/media/Screen.h"
#include "engine/core/Application.h"
#include "engine/locale/Localization.h"
#include "game/appflow/arenaloaders/SceneNames.h"
#include "game/services/NotificationController.h"
#include "game/services/RateManager.h"

void MainManager::Awake() {
  Instance = this;
  engine::Time::SetTimeScale(1.f);
}

void MainManager::Start() {
  // The reminder is skipped when no controller exists at this moment, so one must have set its
  // Instance before this Start.
  if (NotificationController* c = NotificationController::Instance.get()) {
    c->MakeNotification(engine::Application::productName(), engine::Localization::Text("Common/Push"), 1440.f, true,
                        kDailyReminderId, "icon_small", "icon_large", "null");
  }
  engine::Screen::SetSleepTimeout(-1);
}

void MainManager::RateAnyHow() { RateManager::Instance()->LaunchMarketReview(); }

void MainManager::TryRatePublic() { RateManager::Instance()->LaunchNativeReview(); }

// Only stores the flag; the two launch methods above do not set it themselves.
void MainManager::Rated() { engine::PlayerPrefs::SetInt(ArenaScenes::kWasRatedKey, 1); }
