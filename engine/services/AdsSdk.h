#pragma once
// Stand-in for the advert mediation SDK: a rewarded unit that loads one video at a time and an
// interstitial unit that takes requests and never displays. The control face decides how loads end
// and whether a shown video pays or is closed early; what happened stays inspectable.
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class AdsSdk {
 public:
  // Game face.
  // Asks for the next rewarded video. It loads, or fails with the code the control face queued.
  static void LoadRewarded();
  static bool IsRewardedReady();
  // Shows the loaded video; false (and nothing else) when none is loaded. The callbacks arrive later,
  // when the control face ends the video: onReward first when it pays, then onClosed.
  static bool ShowRewarded(std::function<void()> onReward, std::function<void()> onClosed);
  static void ShowInterstitial();  // recorded, never displayed

  // Control face.
  static void FailNextLoad(int errorCode);  // queued; loads without a queued failure succeed
  static bool IsShowing();
  static void CompleteVideo();  // the player watched to the end: reward, then close
  static void CloseVideo();     // closed before the reward: close only
  static int LastLoadError();   // 0 when the last load succeeded
  static int InterstitialRequests();
  static const std::vector<std::string>& Events();  // "load", "load failed N", "show", "reward", "close"
  static void ResetForTests();
};

}  // namespace engine
