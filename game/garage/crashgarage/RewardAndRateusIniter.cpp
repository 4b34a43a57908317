/*
 * Runs the garage's start sequence: at most one promotion, rating or connection popup, then one
 * profile step, then the music. The branch taken in one stage does not skip the next, and the
 * singletons reached through Instance are checked before use.
 */
#include "game/garage/crashgarage/RewardAndRateusIniter.h"

#include "engine/core/Log.h"
#include "engine/services/CrossPromotion.h"
#include "engine/services/RateGame.h"
#include "game/appflow/AudioManager.h"
#include "game/appflow/NoInternetPopup.h"
#include "game/appflow/sceneloader/SceneLoader.h"
#include "game/appflow/settings/QualityConsumers.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/profile/oddscripts/SessionData.h"

void RewardAndRateusIniter::Start() {
  if (DynamicResolution* resolution = DynamicResolution::Instance.get()) resolution->AllowDynamicResolution = false;
  SessionData* session = SessionData::Instance.get();
  if (GameData::CheckInternetAvailability()) {
    if (session && session->ShowCrossPromo) {
      // The count before this entry decides. With GarageLoadsDelay at 3, loads of 0, 1 and 2 show
      // nothing and 3 shows the promotion. The delay is tested before the modulo because a zero
      // would divide by zero.
      const int loads = session->GarageSceneLoads;
      session->GarageSceneLoads = loads + 1;
      if (loads > 0 && session->GarageLoadsDelay > 0 && loads % session->GarageLoadsDelay == 0) {
        engine::CrossPromotion::Show();
      }
    } else if (engine::RateGame::CanShowRatePopup()) {
      engine::RateGame::ShowRatePopup();
    }
  } else if (NoInternetPopup* popup = NoInternetPopup::Instance.get()) {
    popup->Show(nullptr);
  }
  if (!GameData::AgeConsentAsked()) {
    SceneLoader::ShowAgeConsentPopup();
  } else if (session && session->DailyRewardWasShown) {
    GameData::Save(true);
  } else if (SceneLoader* loader = SceneLoader::Instance.get()) {
    loader->InitAds();
  } else {
    GameData::ShowSessionFirstDailyRewardPopup();
  }
  if (AudioManager* audio = AudioManager::Instance.get()) audio->PlayMenuMusic();
  else engine::Debug::LogWarning("[RewardAndRateusIniter] no audio manager for the menu music");
}
