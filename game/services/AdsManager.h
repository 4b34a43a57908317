#pragma once
// The advert facade both front ends call: rewarded videos with a reward callback or the shared reward
// delegate, interstitial requests behind a gap gate, and the banner switches. It forwards to one
// backend (IAds), which calls InitAds once the SDK is ready; before that every call does nothing.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/services/IAds.h"
#include "game/services/RewardCallback.h"
#include "game/services/RewardDelegate.h"

class AdsManager : public engine::Component {
 public:
  static inline engine::Ref<AdsManager> Instance;

  bool useLogging = false;
  bool dntDestroyOnLoad = false;
  bool autoUseRewardEvents = false;  // testing switch: a reward callback also runs at the request
  bool useNormalBanner = true;
  bool useInterstitialBanner = true;
  bool useRewardBasedVideo = false;  // off: no rewarded video is ever available
  float timeBetweenIntBanner = 60;   // seconds of game time between paced interstitials
  std::string bannerID, interstitialID, rewardedID;
  std::string sdkKey;

  static inline engine::Ref<IAds> adsScript;
  // Run when a video requested without a callback pays; emptied after every rewarded video.
  static inline RewardDelegate OnRewardedVideoShown;
  static inline std::function<void()> OnRewardedVideoShown_Lock;
  // Raised once, on the main thread, when the backend reports the SDK ready.
  static inline engine::Event<> OnAdsInitEvent;
  static inline bool isInit = false;
  static inline bool canShowInterstitial = true;

  void Awake() override;
  void OnDestroy() override;

  // The SDK is ready: called once by the backend.
  static void InitAds(IAds* backend);
  static bool IsRewardedAvailable();
  // The callback runs when the reward is earned, and never once its owner is gone.
  static void ShowRewarded(RewardCallback rewardCallback);
  // The same with the shared delegate as it stands now.
  static void ShowRewarded();
  // Paced unless instantShow; the callback waits for the next displayed interstitial.
  static void ShowInterstitial(bool instantShow, RewardCallback callback = {});
  static bool CanShowInterstitial() { return canShowInterstitial; }
  static void RestartInterstitialTimer();
  static void ShowBanner();
  static void HideBanner();
  void SetKeys(std::string banner, std::string interstitial, std::string rewarded, std::string key);

  // Reopens the gap gate (a delayed call by this name).
  void UpdateInterstitialAvailable();

  static size_t WaitingInterstitialCallbacks() { return _interstitialShownCallbacks.size(); }
  static void ResetForTests();

  // Callbacks waiting for an interstitial beyond this many drop the oldest: this game's backend never
  // displays one, so they would otherwise pile up for the whole run.
  static constexpr size_t kMaxWaitingInterstitialCallbacks = 16;

 private:
  static void Log(const std::string& line);
  static void RewardedAdComplete();
  static void RunInterstitialShownCallbacks();
  void ScheduleReopening();

  static inline std::vector<RewardCallback> _interstitialShownCallbacks;
  static inline int completeHandler_ = 0;
  static inline int failedHandler_ = 0;
  static inline int runnerHandler_ = 0;  // the runner's subscription on adsScript, 0 when none
};
