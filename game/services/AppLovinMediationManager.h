#pragma once
// The advert backend over the mediation SDK: initialises it, sets the banner, interstitial and rewarded
// units up one after another, keeps one ad of each kind loaded with a capped exponential retry, holds
// the reward callback of the video on screen and reports completion to the facade. It never displays an
// interstitial or the banner.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/services/AdMediationSdk.h"
#include "game/services/IAds.h"

class AdsManager;

class AppLovinMediationManager : public IAds {
 public:
  static inline engine::Ref<AppLovinMediationManager> Instance;

  std::string sdkKeySetting;  // the key the SDK is initialised with
  std::string InterstitialAdUnitId, RewardedAdUnitId, BannerAdUnitId;
  bool useLogging = false;
  engine::Ref<AdsManager> adsManager;
  float adsInitDelay = 0;
  float adsInitDelayStep = 1;
  float adsDelayBeforeLoad = 1.5f;
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  bool bannerInitialized = false, intInitialized = false, rewardInitialized = false;
  RewardCallback currentRewardCallback;

  // Raised after each first load report of a unit, true once all three have reported.
  static inline engine::Event<bool> OnAllAdsInit;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void InitAds() override;
  void ShowBanner() override {}
  void HideBanner() override;
  void ShowInterstitial() override;
  void ShowRewarded(RewardCallback rewardCallback) override;
  bool IsRewardedAvailable() override;

  // Loads again (delayed calls by these names after a failure).
  void LoadInterstitial();
  void LoadRewardedAd();

  // Seconds before the next try after `attempt` consecutive failures: 2, 4, 8, 16, 32, then 64.
  static float RetryDelay(int attempt);

 private:
  engine::Routine InitializeAfterDelay();
  engine::Routine SetUpAfter(float seconds, engine::AdKind kind);
  engine::Routine LoadWhenOverlayHidden(engine::AdKind kind);
  void SetUpInterstitial();
  void SetUpRewarded();
  void SetUpBanner();
  void Load(engine::AdKind kind);
  void Retry(engine::AdKind kind);
  void Asked(engine::AdKind kind);
  void RaiseAllAdsInit();
  void Log(const std::string& line) const;

  // Retries wait for the game to ask for that kind again: no load traffic while nothing wants an ad.
  struct UnitDemand {
    bool failing = false;     // the last load failed
    bool asked = false;       // the game asked since that failure
    bool retryDue = false;    // the back-off ran out while nobody asked
    bool waitingOverlay = false;
  };
  UnitDemand interstitial_, rewarded_;
};
