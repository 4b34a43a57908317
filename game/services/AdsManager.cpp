#include "game/services/AdsManager.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/AdsSdk.h"
#include "game/services/KeepFirstInstance.h"

namespace {
constexpr const char* kReopening = "UpdateInterstitialAvailable";
}

void AdsManager::Awake() {
  if (!KeepFirstInstance(this, Instance, dntDestroyOnLoad)) return;
  isInit = false;
}

void AdsManager::Log(const std::string& line) {
  if (Instance && Instance->useLogging) engine::Debug::Log(line);
}

void AdsManager::InitAds() {
  isInit = true;
  if (Instance && Instance->useRewardBasedVideo) engine::AdsSdk::LoadRewarded();
  auto handlers = OnAdsInitEvent;
  for (auto& h : handlers) h();
  Log("AdsManager initialized!");
}

bool AdsManager::IsRewardedAvailable() {
  bool available = isInit && Instance && Instance->useRewardBasedVideo && engine::AdsSdk::IsRewardedReady();
  Log(std::string("AdsManager IsRewardedAvailable: ") + (available ? "True" : "False"));
  return available;
}

void AdsManager::ShowRewarded(std::function<void()> rewardCallback) {
  if (rewardCallback && Instance && Instance->autoUseRewardEvents) rewardCallback();
  if (!isInit) return;
  Log("AdsManager ShowRewarded!");
  if (!Instance || !Instance->useRewardBasedVideo) return;
  // The callback is held until the video ends: it runs once on the reward and is dropped on close,
  // so a reward reported after the close pays nothing.
  auto held = std::make_shared<std::function<void()>>(std::move(rewardCallback));
  engine::AdsSdk::ShowRewarded(
      [held] {
        auto cb = std::exchange(*held, {});
        if (cb) cb();
        RewardedAdComplete();
      },
      [held] {
        *held = {};
        engine::AdsSdk::LoadRewarded();
        RewardedAdComplete();
      });
}

void AdsManager::ShowRewarded() {
  if (!isInit) return;
  // Subscribers added after this call take no part in this video.
  RewardDelegate snapshot = OnRewardedVideoShown;
  ShowRewarded([snapshot] { snapshot.Invoke(); });
}

void AdsManager::RewardedAdComplete() {
  if (OnRewardedVideoShown_Lock) OnRewardedVideoShown_Lock();
  RestartInterstitialTimer();
  OnRewardedVideoShown.Clear();
}

void AdsManager::ShowInterstitial(bool instantShow) {
  if (!isInit || (!instantShow && !canShowInterstitial)) return;
  Log(std::string("AdsManager ShowInterstitial!") + (instantShow ? " Instant!" : ""));
  engine::AdsSdk::ShowInterstitial();
  if (!instantShow) {
    canShowInterstitial = false;
    if (Instance) Instance->ScheduleInterstitialReopening();
  }
}

void AdsManager::RestartInterstitialTimer() {
  if (Instance) Instance->StopCoroutine(kReopening);
  canShowInterstitial = false;
  if (Instance) Instance->ScheduleInterstitialReopening();
  Log("AdsManager Restart Interstitial Timer!");
}

void AdsManager::ScheduleInterstitialReopening() { StartCoroutine(kReopening, UpdateInterstitialAvailable(timeBetweenIntBanner)); }

engine::Routine AdsManager::UpdateInterstitialAvailable(float delay) {
  co_await engine::WaitForSeconds{delay};
  canShowInterstitial = true;
  Log("AdsManager Can Show Interstitial!");
}

void AdsManager::ResetForTests() {
  Instance = nullptr;
  OnRewardedVideoShown.Clear();
  OnRewardedVideoShown_Lock = {};
  OnAdsInitEvent.clear();
  isInit = false;
  canShowInterstitial = true;
}
