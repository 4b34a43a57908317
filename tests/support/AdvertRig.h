#pragma once
// The advert object as the boot scene holds it (facade and mediation backend) on the stand-in SDK, for
// tests of code that asks for adverts. Header-only: include it from suites that link the services.
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/services/AdMediationSdk.h"
#include "engine/services/AnalyticsSdk.h"
#include "engine/services/EngineAnalytics.h"
#include "game/services/AdsManager.h"
#include "game/services/AppLovinMediationManager.h"

namespace test_support {

inline constexpr const char* kRewardedUnit = "test-rewarded";
inline constexpr const char* kSdkKey = "test_account_key_000000000000000000000000000000000000000000000000000000000000000000000";

// The advert and analytics stand-ins and the advert facade as at a fresh start.
inline void ResetServiceStandIns() {
  AdsManager::ResetForTests();
  engine::AdMediationSdk::ResetForTests();
  engine::AnalyticsSdk::ResetForTests();
  engine::EngineAnalytics::ResetForTests();
}

// Runs the loop until the facade is initialised and, with rewarded videos on, the first one has loaded.
inline AdsManager* StartAdverts(bool rewarded = true) {
  auto* go = engine::GameObject::Create("Ads");
  auto* ads = go->AddComponent<AdsManager>();
  ads->useRewardBasedVideo = rewarded;
  ads->bannerID = "test-banner";
  ads->interstitialID = "test-interstitial";
  ads->rewardedID = kRewardedUnit;
  auto* backend = go->AddComponent<AppLovinMediationManager>();
  backend->adsManager = ads;
  backend->sdkKeySetting = kSdkKey;
  engine::Loop::RunUntil(
      [rewarded] { return AdsManager::isInit && (!rewarded || engine::AdMediationSdk::IsRewardedAdReady(kRewardedUnit)); },
      10.f);
  return ads;
}

// Lets a shown video play out: its reports, and the load of the next one.
inline void PlayOutVideo() {
  for (int i = 0; i < 4; ++i) engine::Loop::StepFrame(1.f / 60.f);
}

}  // namespace test_support
