#pragma once
// What the crash-test front end's in-level panels share: the dynamic-resolution switch, leaving the
// level, the gameplay interstitial gate, the rewarded-video guard and the "x 123" amount texts.
#include <optional>
#include <string>

#include "game/services/RewardCallback.h"

namespace crashpanels {

void AllowDynamicResolution(bool allow);
void StopMusic();
// Loads `scene` through the crash-test loader; no name reloads the current scene.
void Load(std::optional<std::string> scene = std::nullopt);
void GameplayInterstitialGate();
// Internet reachable (else the no-internet popup), a video loaded (else the no-video notice), then the
// video, whose reward runs `onReward`. Nothing is paid when the guard stops.
void ShowRewardedVideo(RewardCallback onReward);
// "x " and the amount rounded to a whole number.
std::string Times(float amount);
// Sends the analytics event the running mission or trial named for its end, if any.
void SendMissionEndEvent();

}  // namespace crashpanels
