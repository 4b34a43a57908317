/*
 * Puts the connection and availability checks in front of a rewarded video and guards its button
 * and reward. A request that fails a check shows a notice and returns false without touching the
 * button. Otherwise the button is switched off and its release hooked up before the video is asked
 * for, so that even an immediate failure is heard.
 */
#include "game/garage/crashgarage/GarageVideo.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/services/AdMediationSdk.h"
#include "game/appflow/NoAdsLoaded.h"
#include "game/appflow/NoInternetPopup.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/services/AdsManager.h"

namespace crashgarage {

namespace {

// Switches the button back on once the video has closed or failed, then stops listening.
struct ButtonRelease {
  engine::Ref<engine::Button> button;
  engine::Ref<IAds> ads;
  int completeId = 0, failedId = 0;
  bool done = false;

  void Release(bool force) {
    // A completion reported while the video is still on screen is passed over and the listeners
    // stay; a display failure is forced through. Once done is set, further reports change nothing.
    if (done || (!force && engine::AdMediationSdk::IsShowing())) return;
    done = true;
    if (button) button->SetInteractable(true);
    if (IAds* a = ads.get()) {
      a->OnRewardedAdComplete.Remove(completeId);
      a->OnRewardedAdDisplayFailed.Remove(failedId);
    }
  }
};

}  // namespace

bool RequestRewardedVideo(engine::Component* owner, engine::Button* button, std::function<void()> reward) {
  if (!GameData::CheckInternetAvailability()) {
    if (NoInternetPopup* popup = NoInternetPopup::Instance.get()) popup->Show();
    else engine::Debug::LogWarning("[GarageVideo] offline and no popup to say so");
    return false;
  }
  if (!AdsManager::IsRewardedAvailable()) {
    if (NoAdsLoaded* notice = NoAdsLoaded::Instance.get()) notice->ShowNotification();
    else engine::Debug::LogWarning("[GarageVideo] no video loaded and no notice to say so");
    return false;
  }
  IAds* ads = AdsManager::adsScript.get();
  if (button && ads) {
    auto release = std::make_shared<ButtonRelease>();
    release->button = button;
    release->ads = ads;
    button->SetInteractable(false);
    // Both listeners share one release object, so whichever finishes first removes the two of
    // them.
    release->completeId = ads->OnRewardedAdComplete.Add(button, [release] { release->Release(false); });
    release->failedId = ads->OnRewardedAdDisplayFailed.Add(button, [release] { release->Release(true); });
  }
  // A reward reported twice for one video still pays once.
  auto paid = std::make_shared<bool>(false);
  // The paid flag is held by shared pointer, so copies of the callback see the same value.
  AdsManager::ShowRewarded(RewardCallback(owner, [reward = std::move(reward), paid] {
    if (*paid) return;
    *paid = true;
    if (reward) reward();
  }));
  return true;
}

}  // namespace crashgarage
