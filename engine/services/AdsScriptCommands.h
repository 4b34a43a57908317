#pragma once
// Play-script lines for the advert stand-in's control face: "ad-complete" (the shown rewarded video is
// watched to the end) and "ad-close" (closed before the reward).
namespace engine {
void RegisterAdsScriptCommands();
}
