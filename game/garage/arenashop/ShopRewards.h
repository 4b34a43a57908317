#pragma once
// What the shop's buttons share: the rewarded-video guard, the store page and the lifetime kill count.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace ShopRewards {
inline constexpr const char* kKillCountKey = "PLAYER_KILL_COUNT";

// The pacer's free-ads switch pays at once; without a video the error sound; otherwise `reward` runs
// once when the video pays (it must call Done first).
void Request(const engine::Component* owner, const std::string& method, std::function<void()> reward);
void Done(const engine::Component* owner, const std::string& method);
// The app's store page, for the rate lock.
void OpenStorePage();
int LifetimeKills();
}  // namespace ShopRewards
