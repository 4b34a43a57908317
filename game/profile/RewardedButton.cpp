/*
 * Pays the reward at once under the free-ads switch, or else parks it on a shared delegate under
 * the owner and method pair before requesting a video. UnsubscribeReward must get the same pair.
 */
#include "game/profile/RewardedButton.h"

#include "engine/core/Log.h"
#include "game/services/AdsLocker.h"
#include "game/services/AdsManager.h"
#include "game/services/SkarnUtilities.h"

void RequestRewardedVideo(const engine::Component* owner, const std::string& method, std::function<void()> reward) {
  if (AdsLocker::Instance && AdsLocker::Instance->isFreeAds) {
    engine::Debug::Log("Free Ads!");
    reward();
    return;
  }
  if (!SkarnUtilities::SoundAds()) return;
  // Removing first stops repeated clicks from stacking rewards.
  AdsManager::OnRewardedVideoShown.Remove(owner, method);
  AdsManager::OnRewardedVideoShown.Add(owner, method, std::move(reward));
  AdsManager::ShowRewarded();
}

void UnsubscribeReward(const engine::Component* owner, const std::string& method) {
  AdsManager::OnRewardedVideoShown.Remove(owner, method);
}
