#pragma once
// The advert facade: rewarded videos with a reward callback or the shared reward delegate, and paced
// interstitial requests behind a gap gate. Before the SDK reports ready every call does nothing.
// This is the part the profile and shop code use; it drives the SDK directly.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/services/RewardDelegate.h"

class AdsManager : public engine::Component {
 public:
  static inline engine::Ref<AdsManager> Instance;

  bool useLogging = false;
  bool dntDestroyOnLoad = false;
  bool autoUseRewardEvents = false;  // testing switch: a reward callback also runs at the request
  bool useRewardBasedVideo = false;  // off: no rewarded video is ever available
  float timeBetweenIntBanner = 60;

  // Run when a video requested without a callback pays; emptied after every rewarded video.
  static inline RewardDelegate OnRewardedVideoShown;
  static inline std::function<void()> OnRewardedVideoShown_Lock;
  static inline std::vector<std::function<void()>> OnAdsInitEvent;
  static inline bool isInit = false;
  static inline bool canShowInterstitial = true;

  void Awake() override;

  // The SDK is ready (called once by the advert backend).
  static void InitAds();
  static bool IsRewardedAvailable();
  static void ShowRewarded(std::function<void()> rewardCallback);
  static void ShowRewarded();
  static void ShowInterstitial(bool instantShow);
  static bool CanShowInterstitial() { return canShowInterstitial; }
  static void RestartInterstitialTimer();

  static void ResetForTests();

 private:
  static void Log(const std::string& line);
  static void RewardedAdComplete();
  void ScheduleInterstitialReopening();
  engine::Routine UpdateInterstitialAvailable(float delay);
};
