/*
 * Starts analytics, then adverts, then switches on the loading scene object, moving a progress bar
 * along the way. StartUp drives the order and WaitStage polls a ready flag for each service; the
 * handlers subscribed in OnEnable set those flags. progressStep_ is the plateau of the current
 * stage: the bar creeps towards it during the wait and jumps to it when the stage ends.
 */
#include "game/appflow/startup/PluginInitializer.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/math/Random.h"
#include "game/services/AdsManager.h"
#include "game/services/KeepFirstInstance.h"

using engine::Debug;

void PluginInitializer::Awake() {
  // A copy from a reloaded boot scene removes itself: the running sequence stays untouched.
  if (!KeepFirstIfPersistent(this, Instance, dntDestroyOnLoad)) {
    duplicate_ = true;
    return;
  }
  if (!useInitializer) {
    for (auto* o : {AnalitycsObject.get(), AdsManagerObject.get(), loadingSceneObject.get()}) {
      if (o) o->SetActive(true);
    }
    return;
  }
  // All three begin switched off, so that StartUp and LoadNewScene can switch them on in turn.
  for (auto* o : {AnalitycsObject.get(), AdsManagerObject.get(), loadingSceneObject.get()}) {
    if (o) o->SetActive(false);
  }
  StartCoroutine(StartUp());
}

void PluginInitializer::OnEnable() {
  // Awake has set duplicate_ by now, so a copy being removed does not subscribe.
  if (duplicate_ || !useInitializer) return;
  analyticsReady_ = BootEvents::OnAnalyticsReady([this] { InitAnalytics(); });
  adsReady_ = BootEvents::OnAdsReady([this] { InitAdsManager(); });
}

void PluginInitializer::OnDisable() {
  analyticsReady_.Drop();
  adsReady_.Drop();
}

void PluginInitializer::OnDestroy() {
  if (!duplicate_ && Instance.get() == this) Instance = nullptr;
}

void PluginInitializer::Feed() {
  if (loadingScreen) loadingScreen->UpdateProgress(currentProgress_);
}

void PluginInitializer::UpdateProgressBar() {
  if (currentProgress_ >= progressStep_) return;
  // The cap holds the bar at the plateau, however long a service takes.
  currentProgress_ = std::min(currentProgress_ + progressWaitingStep_, progressStep_);
  Feed();
}

void PluginInitializer::JumpToPlateau() {
  if (currentProgress_ < progressStep_) currentProgress_ = progressStep_;
  Feed();
}

engine::Routine PluginInitializer::UpdateProgressBarRoutine(float maxProgress) {
  progressStep_ = maxProgress;
  while (currentProgress_ < progressStep_) {
    UpdateProgressBar();
    co_await engine::NextFrame{};
  }
}

void PluginInitializer::InitAnalytics() {
  // May run on the analytics worker: only the flag here, the routine moves the bar on the main thread.
  AnalitycsInit = true;
}

void PluginInitializer::InitAdsManager() {
  AdsManagerInit = true;
  JumpToPlateau();
  // If the check fails here, StartUp still reaches LoadNewScene at its end.
  if (CheckForInit()) LoadNewScene();
}

void PluginInitializer::LoadNewScene() {
  // Both InitAdsManager and the end of StartUp can arrive here; the flag lets the first one
  // through.
  if (sceneLoadStarted_) return;
  sceneLoadStarted_ = true;
  if (debug) Debug::Log("All init completed! Loading new scene!");
  if (loadingSceneObject) loadingSceneObject->SetActive(true);
}

void PluginInitializer::ShowBannerOnIOS() {
  // The facade keeps no banner; asking for one is all the sequencer does.
  if (alwaysUseBannerOnIOS) Debug::Log("[PluginInitializer] banner requested");
}

engine::Routine PluginInitializer::WaitStage(const char* service, std::function<bool()> ready) {
  // Measured in real time, so a changed time scale does not stretch the limit.
  double deadline = engine::Time::realtimeSinceStartup() + serviceTimeout;
  while (!ready()) {
    if (engine::Time::realtimeSinceStartup() >= deadline) {
      Debug::LogWarning(std::string("[PluginInitializer] ") + service + " did not report ready within " +
                        std::to_string(static_cast<int>(serviceTimeout)) + " s; going on without it");
      co_return;
    }
    UpdateProgressBar();
    co_await engine::WaitForEndOfFrame{};
  }
}

engine::Routine PluginInitializer::StartUp() {
  co_await engine::WaitForSeconds{initializationDelay};

  if (debug) Debug::Log("Run Analytics Init!");
  if (AnalitycsObject) AnalitycsObject->SetActive(true);
  // If 0.3 is drawn and analytics reports while the bar is at 0.1, JumpToPlateau takes it straight
  // to 0.3.
  progressStep_ = engine::Random::Range(0.25f, 0.35f);
  co_await WaitStage("analytics", [this] { return AnalitycsInit.load(); });
  // After a timeout the flag is still false; setting it here counts the stage as finished.
  AnalitycsInit = true;
  JumpToPlateau();

  if (debug) Debug::Log("Run AdsManager Init!");
  if (AdsManagerObject) AdsManagerObject->SetActive(true);
  progressStep_ = engine::Random::Range(0.55f, 0.65f);
  co_await WaitStage("adverts", [this] { return AdsManagerInit; });
  // A report has already set the flag and moved the bar in InitAdsManager, so this branch handles
  // the timeout.
  if (!AdsManagerInit) {
    AdsManagerInit = true;
    JumpToPlateau();
  }
  LoadNewScene();
}
