#pragma once
// The crash-test garage's way to a rewarded video: offline the no-internet popup, without a loaded
// video the no-video notice, else the video with the caller's reward. The button that asked stays
// switched off until its video is over, so a second tap cannot pay twice.
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace crashgarage {

// True when a video was asked for. `reward` runs once, only while `owner` lives.
bool RequestRewardedVideo(engine::Component* owner, engine::Button* button, std::function<void()> reward);

}  // namespace crashgarage
