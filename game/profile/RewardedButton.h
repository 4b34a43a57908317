#pragma once
// The guard the arena shop and round-result buttons put in front of a rewarded video: the pacer's
// free-ads switch pays at once; without a loaded video the error sound plays; otherwise the reward is
// subscribed exactly once to the shared reward delegate and a video is requested.
#include <functional>
#include <string>

#include "engine/core/Component.h"

// `reward` must remove itself from the delegate when it runs (see UnsubscribeReward).
void RequestRewardedVideo(const engine::Component* owner, const std::string& method, std::function<void()> reward);
void UnsubscribeReward(const engine::Component* owner, const std::string& method);
