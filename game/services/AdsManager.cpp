/*
 * Connects the game's advert requests to one backend, mostly through static state, so requests
 * need no facade object; the object supplies settings and the timer. InitAds has to come first:
 * until it sets isInit, requests are not forwarded. A rewarded request travels to the backend with
 * its callback, and the backend's completion report restarts the interstitial gap and empties the
 * shared delegate. A paced interstitial closes the gate and a delayed call by name reopens it.
 */
#include "game/services/AdsManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Methods.h"
#include "game/services/CustomAnalitycsEvents.h"
#include "game/services/KeepFirstInstance.h"

namespace {
constexpr const char* kReopening = "UpdateInterstitialAvailable";
}

void AdsManager::Awake() {
  // Runs once per process, before any Invoke by this name can need the method.
  static const bool registered = [] {
    engine::Methods::Register<AdsManager>(kReopening, &AdsManager::UpdateInterstitialAvailable);
    return true;
  }();
  (void)registered;
  // A later duplicate must leave here: isInit is shared, and resetting it would shut off a facade
  // whose backend is already ready.
  if (!KeepFirstInstance(this, Instance, dntDestroyOnLoad)) return;
  isInit = false;
}

void AdsManager::OnDestroy() {
  // A duplicate being destroyed must not clear the winner's reference.
  if (Instance.get() == this) Instance = nullptr;
}

void AdsManager::Log(const std::string& line) {
  if (Instance && Instance->useLogging) engine::Debug::Log(line);
}

void AdsManager::InitAds(IAds* backend) {
  if (!backend) return;
  // The same backend reporting again skips the subscriptions, so each report is still handled
  // once, but the ready event is raised again.
  if (adsScript.get() != backend) {
    if (adsScript) {
      adsScript->OnRewardedAdComplete.Remove(completeHandler_);
      adsScript->OnInterstitialPlayed.Remove(runnerHandler_);
      adsScript->OnRewardedAdDisplayFailed.Remove(failedHandler_);
    }
    // The old id means nothing on the new backend; zero makes the next interstitial request with a
    // callback subscribe there.
    runnerHandler_ = 0;
    adsScript = backend;
    completeHandler_ = backend->OnRewardedAdComplete.Add([] { RewardedAdComplete(); });
    // The subscribers of a video that never showed would otherwise be paid by the next one.
    failedHandler_ = backend->OnRewardedAdDisplayFailed.Add([] { OnRewardedVideoShown.Clear(); });
  }
  isInit = true;
  OnAdsInitEvent();
  Log("AdsManager initialized!");
}

// More than a query: the backend counts the question as demand, which can start a load it had put
// off.
bool AdsManager::IsRewardedAvailable() {
  bool available = isInit && adsScript && adsScript->IsRewardedAvailable();
  Log(std::string("AdsManager IsRewardedAvailable: ") + (available ? "True" : "False"));
  return available;
}

void AdsManager::ShowRewarded(RewardCallback rewardCallback) {
  // Stands before the readiness check, so with the testing switch on the callback runs even when
  // no backend can show a video.
  if (rewardCallback && Instance && Instance->autoUseRewardEvents) rewardCallback();
  if (!isInit || !adsScript) return;
  Log("AdsManager ShowRewarded!");
  adsScript->ShowRewarded(std::move(rewardCallback));
}

void AdsManager::ShowRewarded() {
  if (!isInit || !adsScript) return;
  Log("AdsManager ShowRewarded!");
  // Subscribers added after this call take no part in this video; each entry keeps its own owner check.
  RewardDelegate snapshot = OnRewardedVideoShown;
  adsScript->ShowRewarded(RewardCallback::Unbound([snapshot] { snapshot.Invoke(); }));
}

void AdsManager::RewardedAdComplete() {
  if (OnRewardedVideoShown_Lock) OnRewardedVideoShown_Lock();
  RestartInterstitialTimer();
  OnRewardedVideoShown.Clear();
}

void AdsManager::ShowInterstitial(bool instantShow, RewardCallback callback) {
  // An instant request neither reads nor closes the gate, so it leaves the pacing of the other
  // requests unchanged.
  if (!isInit || !adsScript || (!instantShow && !canShowInterstitial)) return;
  Log(std::string("AdsManager ShowInterstitial!") + (instantShow ? " Instant!" : ""));
  if (callback) {
    // Callbacks that test false are removed first so they don't use up places. If 16 still wait,
    // the oldest goes and the new one makes 16 again.
    std::erase_if(_interstitialShownCallbacks, [](const RewardCallback& c) { return !c; });
    if (_interstitialShownCallbacks.size() >= kMaxWaitingInterstitialCallbacks) {
      engine::Debug::LogWarning("[AdsManager] too many callbacks wait for an interstitial; the oldest is dropped");
      _interstitialShownCallbacks.erase(_interstitialShownCallbacks.begin());
    }
    _interstitialShownCallbacks.push_back(std::move(callback));
    // One subscription serves the whole list, and it is made before the request so that a display
    // reported during the call is not missed.
    if (runnerHandler_ == 0) runnerHandler_ = adsScript->OnInterstitialPlayed.Add([] { RunInterstitialShownCallbacks(); });
  }
  adsScript->ShowInterstitial();
  if (!instantShow && Instance) {
    // An earlier pending reopening is kept: it may open the gate sooner.
    canShowInterstitial = false;
    Instance->ScheduleReopening();
  }
  // Counts requests that got past the gate, whether or not an interstitial is then displayed.
  if (CustomAnalitycsEvents::Instance) CustomAnalitycsEvents::Instance->LogEvent(CE_EventName::InterstitialCount);
}

void AdsManager::RunInterstitialShownCallbacks() {
  if (adsScript && runnerHandler_ != 0) adsScript->OnInterstitialPlayed.Remove(runnerHandler_);
  runnerHandler_ = 0;
  // The list is emptied and the subscription dropped before anything runs. A callback that asks
  // for another interstitial then joins a fresh list instead of changing the one being walked.
  auto callbacks = std::exchange(_interstitialShownCallbacks, {});
  for (auto& c : callbacks) c();
}

void AdsManager::RestartInterstitialTimer() {
  // Without a facade nothing could reopen the gate, so it stays as it is.
  if (!Instance) return;
  // Without the cancel an older reopening would cut the new gap short. With a 60 second gap, a
  // request at 0 and a video completed at 50, the gate reopens at 110, not at 60.
  Instance->CancelInvoke(kReopening);
  canShowInterstitial = false;
  Instance->ScheduleReopening();
  Log("AdsManager Restart Interstitial Timer!");
}

void AdsManager::ScheduleReopening() { Invoke(kReopening, timeBetweenIntBanner); }

void AdsManager::UpdateInterstitialAvailable() {
  canShowInterstitial = true;
  Log("AdsManager Can Show Interstitial!");
}

void AdsManager::ShowBanner() {
  if (!isInit || !adsScript) return;
  Log("AdsManager ShowBanner!");
  adsScript->ShowBanner();
}

void AdsManager::HideBanner() {
  if (!isInit || !adsScript) return;
  Log("AdsManager HideBanner!");
  adsScript->HideBanner();
}

void AdsManager::SetKeys(std::string banner, std::string interstitial, std::string rewarded, std::string key) {
  bannerID = std::move(banner);
  interstitialID = std::move(interstitial);
  rewardedID = std::move(rewarded);
  sdkKey = std::move(key);
}

void AdsManager::ResetForTests() {
  Instance = nullptr;
  adsScript = nullptr;
  OnRewardedVideoShown.Clear();
  OnRewardedVideoShown_Lock = {};
  OnAdsInitEvent.Clear();
  isInit = false;
  canShowInterstitial = true;
  _interstitialShownCallbacks.clear();
  completeHandler_ = 0;
  failedHandler_ = 0;
  runnerHandler_ = 0;
}
