/*
 * Builds the analytics and advert objects and sets their components up from fixed options and
 * AdvertSettings. Both are returned inactive, so the caller decides when they start.
 * AddServiceObjects is the shortcut that builds and activates whichever of the two has no instance
 * yet.
 */
#include "scenes/services/ServiceObjects.h"

#include "engine/core/GameObject.h"
#include "game/services/AdMobScript.h"
#include "game/services/AdsManager.h"
#include "game/services/AdvertSettings.h"
#include "game/services/Analytics.h"
#include "game/services/AppLovinMediationManager.h"
#include "game/services/Crashlytics.h"
#include "game/services/CustomAnalitycsEvents.h"

namespace scenes::services {

engine::GameObject* BuildAnalyticsObject() {
  auto* go = engine::GameObject::Create("Analytics");
  // Off before the first component is added, so the fields below are filled in while the object is
  // inactive.
  go->SetActive(false);
  go->AddComponent<Analytics>()->dntDestroyOnLoad = true;
  go->AddComponent<Crashlytics>();
  auto* counted = go->AddComponent<CustomAnalitycsEvents>();
  counted->dntDestroyOnLoad = true;
  CustomEvent interstitials;
  interstitials._inspectorName = "interstitial requests 2 to 5";
  interstitials.eventName = CE_EventName::InterstitialCount;
  interstitials.loggingType = CE_LoggingType::Continous;
  counted->events = {interstitials};
  return go;
}

engine::GameObject* BuildAdvertObject() {
  auto* go = engine::GameObject::Create("AdsManager");
  go->SetActive(false);
  auto* ads = go->AddComponent<AdsManager>();
  ads->useLogging = true;
  ads->dntDestroyOnLoad = true;
  ads->useRewardBasedVideo = true;
  // The mediation backend below is given the same SDK key, so both take it from AdvertSettings.
  ads->SetKeys(AdvertSettings::BannerUnitId(), AdvertSettings::InterstitialUnitId(), AdvertSettings::RewardedUnitId(),
               AdvertSettings::SdkKey());
  auto* backend = go->AddComponent<AppLovinMediationManager>();
  backend->adsManager = ads;
  backend->sdkKeySetting = AdvertSettings::SdkKey();
  // The crash-test levels' older advert entry, on an object of its own: a second copy removes its object.
  if (!AdMobScript::Instance) engine::GameObject::Create("AdMobScript")->AddComponent<AdMobScript>();
  return go;
}

void AddServiceObjects() {
  // The two checks are independent: with analytics already present, just the advert object is
  // built.
  if (!Analytics::Instance) BuildAnalyticsObject()->SetActive(true);
  if (!AdsManager::Instance) BuildAdvertObject()->SetActive(true);
}

}  // namespace scenes::services
