/*
 * Thin forwarding to the rewarded-video, rating and saved-value services, so that the shop's
 * buttons depend on one small interface.
 */
#include "game/garage/arenashop/ShopRewards.h"

#include <algorithm>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "game/profile/RewardedButton.h"
#include "game/services/RateManager.h"

namespace ShopRewards {

// The owner and method name identify the request; Done must be given the same pair.
void Request(const engine::Component* owner, const std::string& method, std::function<void()> reward) {
  RequestRewardedVideo(owner, method, std::move(reward));
}

void Done(const engine::Component* owner, const std::string& method) { UnsubscribeReward(owner, method); }

void OpenStorePage() { RateManager::Instance()->LaunchMarketReview(); }

// A missing or negative stored count reads as 0.
int LifetimeKills() { return std::max(engine::PlayerPrefs::GetInt(kKillCountKey, 0), 0); }

}  // namespace ShopRewards
