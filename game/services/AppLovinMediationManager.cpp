/*
 * Drives the advert SDK for the facade. After a delay it initialises the SDK, reports itself to
 * the facade, then sets up the enabled units one after another. Each unit subscribes its report
 * handlers before its first load, and those handlers reload, retry or pay the reward. A load
 * passes through two holds: it waits while the loading overlay is shown, and after a failure it is
 * repeated only once somebody has asked for that unit.
 */
#include "game/services/AppLovinMediationManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Methods.h"
#include "game/services/AdsManager.h"
#include "game/services/KeepFirstInstance.h"
#include "game/services/LoadingOverlayState.h"

using engine::AdErrorCode;
using engine::AdInfo;
using engine::AdKind;
using engine::AdMediationSdk;

namespace {

// Subscribes a report handler for as long as the backend lives.
template <class... Args, class F>
void Listen(engine::Event<Args...>& ev, AppLovinMediationManager* self, F f) {
  // The backend is passed to f as its first argument, so the handlers below need no captures of
  // their own.
  ev.Add(self, [self, f](Args... args) { f(self, args...); });
}

}  // namespace

// Doubles with each failure up to a ceiling: attempt 1 waits 2 seconds, attempt 3 waits 8, attempt
// 6 and later 64.
float AppLovinMediationManager::RetryDelay(int attempt) {
  return std::pow(2.f, static_cast<float>(std::clamp(attempt, 0, 6)));
}

void AppLovinMediationManager::Awake() {
  static const bool registered = [] {
    // These names must match the strings the load-failure handlers give to Invoke, or the retries
    // would not find their methods.
    engine::Methods::Register<AppLovinMediationManager>("LoadInterstitial", &AppLovinMediationManager::LoadInterstitial);
    engine::Methods::Register<AppLovinMediationManager>("LoadRewardedAd", &AppLovinMediationManager::LoadRewardedAd);
    return true;
  }();
  (void)registered;
  // One backend only: a second would answer every report again.
  KeepFirstInstance(this, Instance, false);
}

void AppLovinMediationManager::Start() {
  if (Instance.get() != this) return;
  StartCoroutine(InitializeAfterDelay());
}

void AppLovinMediationManager::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

engine::Routine AppLovinMediationManager::InitializeAfterDelay() {
  co_await engine::WaitForSeconds{2.f};
  // Subscribed before InitializeSdk, so the ready report cannot arrive unheard.
  Listen(AdMediationSdk::OnSdkInitializedEvent(), this, [](AppLovinMediationManager* b) {
    if (b->adsManager) b->sdkKeySetting = b->adsManager->sdkKey;
    b->InitAds();
  });
  AdMediationSdk::SetSdkKey(sdkKeySetting);
  AdMediationSdk::InitializeSdk();
}

void AppLovinMediationManager::Log(const std::string& line) const {
  if (useLogging) engine::Debug::Log(line);
}

void AppLovinMediationManager::InitAds() {
  if (!adsManager) {
    engine::Debug::LogError("[AppLovinMediationManager] no advert facade set on the advert object");
    return;
  }
  useLogging = adsManager->useLogging;
  // The facade accepts requests from here on, while the unit ids are filled only after the delays
  // below; this is why the show and query methods check for an empty id.
  AdsManager::InitAds(this);
  if (adsManager->useNormalBanner) {
    // The delay accumulates, so the units start one step apart: with a start of 0 and a step of 1,
    // they come at 1, 2 and 3 seconds. A unit that is switched off takes no slot.
    adsInitDelay += adsInitDelayStep;
    StartCoroutine(SetUpAfter(adsInitDelay, AdKind::Banner));
  }
  if (adsManager->useInterstitialBanner) {
    adsInitDelay += adsInitDelayStep;
    StartCoroutine(SetUpAfter(adsInitDelay, AdKind::Interstitial));
  }
  if (adsManager->useRewardBasedVideo) {
    adsInitDelay += adsInitDelayStep;
    StartCoroutine(SetUpAfter(adsInitDelay, AdKind::Rewarded));
  }
  Log("Advert SDK is initialized");
}

engine::Routine AppLovinMediationManager::SetUpAfter(float seconds, AdKind kind) {
  co_await engine::WaitForSeconds{seconds};
  // Checked again because the facade may have been destroyed during the wait, and the set-up
  // methods read it unchecked.
  if (!adsManager) co_return;
  switch (kind) {
    case AdKind::Banner: SetUpBanner(); break;
    case AdKind::Interstitial: SetUpInterstitial(); break;
    case AdKind::Rewarded: SetUpRewarded(); break;
  }
}

void AppLovinMediationManager::SetUpInterstitial() {
  InterstitialAdUnitId = adsManager->interstitialID;
  auto& r = AdMediationSdk::Interstitial();
  Listen(r.OnAdLoadedEvent, this, [](AppLovinMediationManager* b, const std::string&, const AdInfo&) {
    b->Log("Interstitial loaded!");
    b->interstitialRetryAttempt = 0;
    // A loaded advert ends the failing state and forgets any pending demand.
    b->interstitial_ = {};
    b->intInitialized = true;
    b->RaiseAllAdsInit();
  });
  Listen(r.OnAdLoadFailedEvent, this, [](AppLovinMediationManager* b, const std::string&, AdErrorCode code) {
    ++b->interstitialRetryAttempt;
    float delay = RetryDelay(b->interstitialRetryAttempt);
    b->Log(std::string("Interstitial failed to load with error code: ") + engine::AdErrorName(code));
    // Failure counts as initialised too: the flag says the unit has answered, not that it has an
    // advert.
    b->intInitialized = true;
    b->RaiseAllAdsInit();
    b->interstitial_.failing = true;
    // Demand is counted afresh after each failure, so an ask made before this one does not justify
    // the next retry.
    b->interstitial_.asked = false;
    b->Invoke("LoadInterstitial", delay);
  });
  Listen(r.OnAdDisplayFailedEvent, this,
         [](AppLovinMediationManager* b, const std::string&, AdErrorCode code, const AdInfo&) {
           b->Log(std::string("Interstitial failed to display with error code: ") + engine::AdErrorName(code));
           b->Load(AdKind::Interstitial);
         });
  Listen(r.OnAdHiddenEvent, this, [](AppLovinMediationManager* b, const std::string&, const AdInfo&) {
    b->Log("Interstitial dismissed");
    // The advert has been used up, so the next one is loaded at once.
    b->Load(AdKind::Interstitial);
  });
  Listen(r.OnAdDisplayedEvent, this,
         [](AppLovinMediationManager* b, const std::string&, const AdInfo&) { b->OnInterstitialPlayedInvoke(); });
  Load(AdKind::Interstitial);
}

void AppLovinMediationManager::SetUpRewarded() {
  RewardedAdUnitId = adsManager->rewardedID;
  auto& r = AdMediationSdk::Rewarded();
  Listen(r.OnAdLoadedEvent, this, [](AppLovinMediationManager* b, const std::string&, const AdInfo&) {
    b->Log("Rewarded ad loaded");
    b->rewardedRetryAttempt = 0;
    b->rewarded_ = {};
    b->rewardInitialized = true;
    b->RaiseAllAdsInit();
  });
  Listen(r.OnAdLoadFailedEvent, this, [](AppLovinMediationManager* b, const std::string&, AdErrorCode code) {
    ++b->rewardedRetryAttempt;
    float delay = RetryDelay(b->rewardedRetryAttempt);
    b->Log(std::string("Rewarded ad failed to load with error code: ") + engine::AdErrorName(code));
    b->rewardInitialized = true;
    b->RaiseAllAdsInit();
    b->rewarded_.failing = true;
    b->rewarded_.asked = false;
    b->Invoke("LoadRewardedAd", delay);
  });
  Listen(r.OnAdDisplayFailedEvent, this,
         [](AppLovinMediationManager* b, const std::string&, AdErrorCode code, const AdInfo&) {
           b->Log(std::string("Rewarded ad failed to display with error code: ") + engine::AdErrorName(code));
           b->Load(AdKind::Rewarded);
           // The failed video can no longer pay: a stray reward report must not run its callback.
           b->currentRewardCallback = {};
           b->RewardedAdDisplayFailedEvent();
         });
  Listen(r.OnAdHiddenEvent, this, [](AppLovinMediationManager* b, const std::string&, const AdInfo&) {
    b->Log("Rewarded ad dismissed");
    b->Load(AdKind::Rewarded);
    // Drops a reward that was not earned. If the reward report came first, the callback has
    // already been taken out and this changes nothing.
    b->currentRewardCallback = {};
    b->RewardedAdCompleteEvent();
  });
  Listen(r.OnAdReceivedRewardEvent, this,
         [](AppLovinMediationManager* b, const std::string&, const engine::AdReward&, const AdInfo&) {
           b->Log("Rewarded ad received reward");
           // Taken out before it runs: the reward may ask for the next video.
           RewardCallback reward = std::exchange(b->currentRewardCallback, {});
           if (reward) reward();
           b->RewardedAdCompleteEvent();
         });
  Load(AdKind::Rewarded);
}

void AppLovinMediationManager::SetUpBanner() {
  BannerAdUnitId = adsManager->bannerID;
  auto& r = AdMediationSdk::Banner();
  Listen(r.OnAdLoadedEvent, this, [](AppLovinMediationManager* b, const std::string&, const AdInfo&) {
    b->Log("Banner ad loaded!");
    b->bannerInitialized = true;
    b->RaiseAllAdsInit();
    b->ShowBanner();  // displays nothing in this game
  });
  Listen(r.OnAdLoadFailedEvent, this, [](AppLovinMediationManager* b, const std::string&, AdErrorCode code) {
    b->Log(std::string("Banner ad failed to load! ") + engine::AdErrorName(code));
    b->bannerInitialized = true;
    b->RaiseAllAdsInit();
  });
  AdMediationSdk::CreateBanner(BannerAdUnitId, engine::BannerPosition::BottomCenter);
  AdMediationSdk::SetBannerExtraParameter(BannerAdUnitId, "adaptive_banner", "false");
  AdMediationSdk::SetBannerBackgroundColor(BannerAdUnitId, engine::AdColor{0, 0, 0, 0});
}

// Raised at each unit's load report, with true only when all three flags are set; listeners must
// read the argument rather than take the event itself as readiness.
void AppLovinMediationManager::RaiseAllAdsInit() { OnAllAdsInit(bannerInitialized && intInitialized && rewardInitialized); }

void AppLovinMediationManager::HideBanner() {
  // The id is empty until the banner is set up, and a hide request can come earlier.
  if (!BannerAdUnitId.empty() && AdMediationSdk::IsBannerShowing(BannerAdUnitId)) AdMediationSdk::HideBanner(BannerAdUnitId);
}

// Displays nothing. The request only registers demand, which may release a load that was put off.
void AppLovinMediationManager::ShowInterstitial() { Asked(AdKind::Interstitial); }

void AppLovinMediationManager::ShowRewarded(RewardCallback rewardCallback) {
  // Comes before the readiness check, so a request that finds no video still gets a postponed load
  // going.
  Asked(AdKind::Rewarded);
  // Returning here discards the new callback and leaves the one of an earlier video in place.
  if (RewardedAdUnitId.empty() || !AdMediationSdk::IsRewardedAdReady(RewardedAdUnitId)) return;
  // Stored before the show call, because the reward handler looks for it here.
  currentRewardCallback = std::move(rewardCallback);
  AdMediationSdk::ShowRewardedAd(RewardedAdUnitId);
}

bool AppLovinMediationManager::IsRewardedAvailable() {
  Asked(AdKind::Rewarded);
  return !RewardedAdUnitId.empty() && AdMediationSdk::IsRewardedAdReady(RewardedAdUnitId);
}

void AppLovinMediationManager::Asked(AdKind kind) {
  UnitDemand& d = kind == AdKind::Rewarded ? rewarded_ : interstitial_;
  // While the unit is not failing, demand need not be recorded, since its loads do not depend on
  // it.
  if (!d.failing) return;
  d.asked = true;
  // The retry time has already passed, so load now. Clearing the flag keeps further asks from
  // starting the same load again.
  if (d.retryDue) {
    d.retryDue = false;
    Load(kind);
  }
}

void AppLovinMediationManager::LoadInterstitial() { Retry(AdKind::Interstitial); }
void AppLovinMediationManager::LoadRewardedAd() { Retry(AdKind::Rewarded); }

void AppLovinMediationManager::Retry(AdKind kind) {
  UnitDemand& d = kind == AdKind::Rewarded ? rewarded_ : interstitial_;
  // Example: a first failure sets a 2 second timer. If someone asks within that time, the load
  // runs when it fires; if nobody does, only retryDue is set and the load starts with the next
  // ask.
  if (d.failing && !d.asked) {
    d.retryDue = true;  // the next ask loads
    return;
  }
  Load(kind);
}

void AppLovinMediationManager::Load(AdKind kind) {
  UnitDemand& d = kind == AdKind::Rewarded ? rewarded_ : interstitial_;
  // One waiting routine per unit is enough; further load requests merge into it.
  if (d.waitingOverlay) return;
  // No load starts under the overlay; the routine polls and calls back here once it is gone.
  if (LoadingOverlayState::isShown) {
    d.waitingOverlay = true;
    StartCoroutine(LoadWhenOverlayHidden(kind));
    return;
  }
  if (kind == AdKind::Rewarded) AdMediationSdk::LoadRewardedAd(RewardedAdUnitId);
  if (kind == AdKind::Interstitial) AdMediationSdk::LoadInterstitial(InterstitialAdUnitId);
}

engine::Routine AppLovinMediationManager::LoadWhenOverlayHidden(AdKind kind) {
  while (LoadingOverlayState::isShown) co_await engine::WaitForSeconds{adsDelayBeforeLoad};
  (kind == AdKind::Rewarded ? rewarded_ : interstitial_).waitingOverlay = false;
  // The waiting flag has to be cleared before this call, or Load would return at once and the unit
  // would stay unloaded.
  Load(kind);
}
