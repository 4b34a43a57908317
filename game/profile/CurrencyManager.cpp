/*
 * Routes the shop's price checks, payments and video rewards to the RewardedVideoController in the
 * scene. This class keeps no amounts of its own, so without that controller checks and spends
 * return false and additions do nothing beyond the log. A video reward is requested under a name,
 * and the matching Give method drops that same name before paying.
 */
#include "game/profile/CurrencyManager.h"

#include "engine/core/Log.h"
#include "game/profile/ArenaLinks.h"
#include "game/profile/InGameCurrency.h"
#include "game/profile/RewardedButton.h"
#include "game/services/AdsLocker.h"
#include "game/services/AnalyticsEventer.h"
#include "game/services/InterfaceSounds.h"
#include "game/services/SkarnUtilities.h"

namespace {

RewardedVideoController* Holder() {
  RewardedVideoController* h = RewardedVideoController::Instance.get();
  if (!h) engine::Debug::LogError("[CurrencyManager] no RewardedVideoController in the scene");
  return h;
}

// The result is false in every case, so a failed check can return it directly. The shop slot may
// be empty, and then only the sound plays.
bool Short() {
  SkarnUtilities::SoundError();
  if (ArenaLinks::openCurrencyShop) ArenaLinks::openCurrencyShop();
  return false;
}

}  // namespace

void CurrencyManager::Awake() { Instance = this; }

bool CurrencyManager::CheckCoins(int val) {
  RewardedVideoController* h = Holder();
  return h && h->CanBuy(val) ? true : Short();
}

bool CurrencyManager::CheckCrystals(int val) {
  RewardedVideoController* h = Holder();
  return h && h->CanBuyForCrystals(val) ? true : Short();
}

void CurrencyManager::AddCoins(int val) {
  if (auto* h = Holder()) h->AddCurrency(val, true);
}

void CurrencyManager::AddCrystals(int val) {
  if (auto* h = Holder()) h->AddCrystals(val);
}

bool CurrencyManager::SpendCoins(int val) {
  auto* h = Holder();
  if (!h || !h->SpendCoins(val)) return false;
  // A spend of zero or less goes through without a sound.
  if (val > 0) InterfaceSounds::Play(InterfaceSound::CoinsOff);
  return true;
}

bool CurrencyManager::SpendCrystals(int val) {
  auto* h = Holder();
  if (!h || !h->SpendCrystals(val)) return false;
  if (val > 0) InterfaceSounds::Play(InterfaceSound::CoinsOff);
  return true;
}

void CurrencyManager::AdsNoMoney() {
  // The reference lets a late reward find out that this object is gone and skip the payment.
  engine::Ref<CurrencyManager> self(this);
  RequestRewardedVideo(this, "GiveNoMoney", [self] {
    if (self) self->GiveNoMoney();
  });
}

void CurrencyManager::AdsNoCrystals() {
  engine::Ref<CurrencyManager> self(this);
  RequestRewardedVideo(this, "GiveNoCrystals", [self] {
    if (self) self->GiveNoCrystals();
  });
}

void CurrencyManager::GiveNoMoney() {
  // Unsubscribing first keeps a later video from paying this reward again.
  UnsubscribeReward(this, "GiveNoMoney");
  AddCoins(kVideoCoins);
  AnalyticsEventer::AddLog("AD_Silver_Coin_Shop");
  InterfaceSounds::Play(InterfaceSound::CoinsOn);
}

void CurrencyManager::GiveNoCrystals() {
  UnsubscribeReward(this, "GiveNoCrystals");
  AddCrystals(kVideoCrystals);
  AnalyticsEventer::AddLog("AD_Gold_Coin_Shop");
  InterfaceSounds::Play(InterfaceSound::CoinsOn);
}

void CurrencyManager::ShowNewBanner() {
  if (AdsLocker::Instance && AdsLocker::Instance->isNewInt) AdsLocker::Instance->ShowIntBanner();
}
