/*
 * Wraps the services the panels call, so that a missing audio, resolution or interstitial instance
 * does not stop a panel's button from working. Most calls simply do nothing then; the music has a
 * fallback.
 */
#include "game/modes/crashpanels/PanelActions.h"

#include "engine/core/Text.h"
#include "engine/media/SoundManager.h"
#include "game/appflow/AudioManager.h"
#include "game/appflow/NoAdsLoaded.h"
#include "game/appflow/NoInternetPopup.h"
#include "game/appflow/sceneloader/SceneLoader.h"
#include "game/appflow/settings/QualityConsumers.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsEventer.h"
#include "game/services/InterstitialTimer.h"

namespace crashpanels {

void AllowDynamicResolution(bool allow) {
  if (DynamicResolution* d = DynamicResolution::Instance.get()) d->AllowDynamicResolution = allow;
}

void StopMusic() {
  // Without the game's audio manager the engine's sound manager is told to stop instead.
  if (AudioManager* audio = AudioManager::Instance.get()) audio->StopMusic();
  else engine::SoundManager::StopMusic();
}

void Load(std::optional<std::string> scene) {
  if (SceneLoader* loader = SceneLoader::EnsureExists()) loader->LoadLevelByName(std::move(scene));
}

void GameplayInterstitialGate() {
  if (InterstitialTimer* gate = InterstitialTimer::Instance.get()) gate->ShowInterstitialIfReadyGameplay();
}

void ShowRewardedVideo(RewardCallback onReward) {
  // The connection is tested first, so an offline player sees the internet popup rather than the
  // notice about videos. Either early return drops onReward uncalled.
  if (!GameData::CheckInternetAvailability()) {
    if (NoInternetPopup* popup = NoInternetPopup::Instance.get()) popup->Show();
    return;
  }
  if (!AdsManager::IsRewardedAvailable()) {
    if (NoAdsLoaded* notice = NoAdsLoaded::Instance.get()) notice->ShowNotification();
    return;
  }
  AdsManager::ShowRewarded(std::move(onReward));
}

// The format "0" has no decimals: 1380.2 gives "x 1380".
std::string Times(float amount) { return "x " + engine::text::FormatNumber(amount, "0"); }

void SendMissionEndEvent() {
  std::string event = GameData::CurrentMissionEndAnalyticsEvent();
  // An empty name means there is no end event to report.
  if (!event.empty()) AnalyticsEventer::AddLog(event);
}

}  // namespace crashpanels
