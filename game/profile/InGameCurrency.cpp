/*
 * Moves coins and crystals in and out of the stored wallet and shows the result. CurrencyHolder
 * does the work through ShopWallet and re-reads it before a price check, while the subclasses add
 * their own instance and change handlers, and the arena one its sounds. In a level, coins or a
 * rewarded video can pay for a car repair, and a video can also pay a round's reward again. Change
 * handlers run before the wallet is written, so they get the requested difference while the holder
 * still has the old amount.
 */
#include "game/profile/InGameCurrency.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/profile/CurrenciesInGame.h"
#include "game/profile/RewardedButton.h"
#include "game/services/AdsLocker.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsEventer.h"
#include "game/services/InterfaceSounds.h"
#include "game/services/SkarnUtilities.h"

using engine::Debug;

void CurrencyHolder::Refresh() {
  currency = ShopWallet::Coins();
  crystals = ShopWallet::Crystals();
}

void CurrencyHolder::Awake() {
  Refresh();
  // Starting at the real amount keeps the label from counting up from zero at load.
  showedCurrencyValue = static_cast<float>(currency);
  for (auto* l : currencyLabels) l->SetText(std::to_string(currency));
  if (crystalsLabel) crystalsLabel->SetText(std::to_string(crystals));
}

int CurrencyHolder::AddCurrency(int value, bool /*isAddAchievement*/) {
  RaiseCurrencyChange(value);
  // Widened before taking the magnitude, since the lowest int has no positive counterpart. A
  // change of 250 then counts at 250 a second, so for about one second; changes up to 100 use 100
  // a second.
  int64_t magnitude = std::llabs(int64_t{value});
  currencyUpdateSpeed = magnitude > 100 ? static_cast<float>(magnitude) : 100.f;
  currency = ShopWallet::AddCoins(value, clampAtZero_);
  crystals = ShopWallet::Crystals();
  AfterSave();
  return value;
}

int CurrencyHolder::AddCrystals(int value) {
  crystals = ShopWallet::AddCrystals(value);
  currency = ShopWallet::Coins();
  AfterSave();
  return value;
}

void CurrencyHolder::SaveCurrency() {
  // The store already holds the amounts; writing the refreshed values keeps both keys present.
  Refresh();
  ShopWallet::AddCoins(0, false);
  AfterSave();
}

bool CurrencyHolder::CanBuy(int price) {
  // The wallet may have been changed through another holder since the last read.
  Refresh();
  return currency >= price;
}

bool CurrencyHolder::CanBuyForCrystals(int price) {
  Refresh();
  return crystals >= price;
}

bool CurrencyHolder::SpendCoins(int val) {
  if (val > 0 && !CanBuy(val)) {
    Debug::LogError("[" + std::string(TypeName()) + "] cannot spend " + std::to_string(val) + " coins with " +
                    std::to_string(currency));
    return false;
  }
  // Negating the lowest int would overflow, so the highest int stands in for the result. A
  // negative val skips the check above and adds coins.
  AddCurrency(val == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -val, false);
  return true;
}

bool CurrencyHolder::SpendCrystals(int val) {
  if (val > 0 && !CanBuyForCrystals(val)) {
    Debug::LogError("[" + std::string(TypeName()) + "] cannot spend " + std::to_string(val) + " crystals with " +
                    std::to_string(crystals));
    return false;
  }
  AddCrystals(val == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -val);
  return true;
}

void CurrencyHolder::Update() {
  auto target = static_cast<float>(currency);
  if (showedCurrencyValue == target) return;
  float gap = std::fabs(target - showedCurrencyValue);
  // From a gap of 1000 the speed becomes 10000 a second and keeps that value until the next
  // AddCurrency. At 0.02 seconds a frame that is a step of 200, and a gap of 200 or less lands
  // exactly on the target instead of passing it.
  if (gap >= 1000) currencyUpdateSpeed = 10000;
  float step = currencyUpdateSpeed * engine::Time::unscaledDeltaTime();
  showedCurrencyValue = gap <= step ? target : showedCurrencyValue + (target > showedCurrencyValue ? step : -step);
  // The largest int rounds up to 2147483648 as a float, which no longer fits an int, hence the
  // wider type.
  auto shown = std::to_string(static_cast<int64_t>(showedCurrencyValue));
  for (auto* l : currencyLabels) l->SetText(shown);
}

void RewardedVideoController::Awake() {
  Instance = this;
  // An advert manager configured without rewarded videos: this shop holder has nothing to offer.
  if (AdsManager::Instance && !AdsManager::Instance->useRewardBasedVideo) gameObject()->SetActive(false);
  CurrencyHolder::Awake();
}

void RewardedVideoController::Start() {
  // A copy is walked, so a handler may add or remove entries without breaking the loop.
  auto handlers = OnRewardedVideoControllerLoad;
  for (auto& h : handlers) h();
}

void RewardedVideoController::Update() {
  CurrencyHolder::Update();
  // The base class writes this label only in Awake and does not animate crystals, so later changes
  // reach it here.
  if (crystalsLabel) crystalsLabel->SetText(std::to_string(crystals));
}

void RewardedVideoController::ShowVideoBanner() { AdsManager::ShowRewarded(); }

void RewardedVideoController::RaiseCurrencyChange(int value) {
  auto handlers = OnCurrencyChange;
  for (auto& h : handlers) h(value);
}

void InGameCurrency::Awake() {
  Instance = this;
  CurrencyHolder::Awake();
}

void InGameCurrency::RaiseCurrencyChange(int value) {
  auto handlers = OnCurrencyChange;
  for (auto& h : handlers) h(value);
}

void InGameCurrency::AfterSave() {
  if (CurrenciesInGame::Instance) CurrenciesInGame::Instance->UpdateAll();
}

int InGameCurrency::AddCrystals(int value) {
  InterfaceSounds::Play(InterfaceSound::PickCoin);
  return CurrencyHolder::AddCrystals(value);
}

bool InGameCurrency::CheckCoins(int val) {
  if (CanBuy(val)) return true;
  SkarnUtilities::SoundError();
  return false;
}

bool InGameCurrency::SpendCoins(int val) {
  if (!CurrencyHolder::SpendCoins(val)) return false;
  if (val > 0) InterfaceSounds::Play(InterfaceSound::CoinsOff);
  return true;
}

bool InGameCurrency::RepairCurrentCar() {
  IRepairableCar* car = ArenaLinks::CurrentCar();
  if (!car) {
    Debug::LogError("[InGameCurrency] no current car to repair");
    return false;
  }
  car->RepairDeformation();
  car->RepairParts();
  car->RepairHealth();
  car->RefillNitro();
  return true;
}

void InGameCurrency::RestoreForCoins() {
  // With 299 coins this plays the error sound and stops; the payment below checks the price once
  // more.
  if (!CheckCoins(kRepairPrice)) return;
  // Checked before paying, so coins are never taken for a repair that cannot happen.
  if (!ArenaLinks::CurrentCar()) {
    Debug::LogError("[InGameCurrency] no current car to repair; nothing spent");
    return;
  }
  if (!SpendCoins(kRepairPrice)) return;
  RepairCurrentCar();
}

void InGameCurrency::RequestReward(const std::string& method, void (InGameCurrency::*reward)()) {
  if (!SkarnUtilities::Instance || !AdsLocker::Instance) {
    Debug::LogError("No Instances!");
    return;
  }
  // The holder may be gone when a late video pays: then the reward is skipped.
  engine::Ref<InGameCurrency> self(this);
  // The name must equal the one the reward method passes to UnsubscribeReward, so both ends mean
  // the same subscription.
  RequestRewardedVideo(this, method, [self, reward] {
    if (self) (self.get()->*reward)();
  });
}

void InGameCurrency::AdsRestoreCar() { RequestReward("GiveRestoreCar", &InGameCurrency::GiveRestoreCar); }
void InGameCurrency::AdsX2() { RequestReward("GiveX2", &InGameCurrency::GiveX2); }
void InGameCurrency::AdsX2Lose() { RequestReward("GiveX2Lose", &InGameCurrency::GiveX2Lose); }

void InGameCurrency::GiveRestoreCar() {
  UnsubscribeReward(this, "GiveRestoreCar");
  if (!RepairCurrentCar()) return;
  if (ArenaLinks::RoundHud()) AnalyticsEventer::AddLog("AD_Fix_Car");
}

void InGameCurrency::GiveX2() {
  UnsubscribeReward(this, "GiveX2");
  PayDouble(IRoundResultHud::Popup::Win, "AD_x2_Coin_Win");
}

void InGameCurrency::GiveX2Lose() {
  UnsubscribeReward(this, "GiveX2Lose");
  PayDouble(IRoundResultHud::Popup::Lose, "AD_x2_Coin_Lose");
}

namespace {

// The whole text must be one number: "120" parses, while an empty label, "1 200" or a value beyond
// int fails.
bool ParseAmount(const std::string& text, int& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc{} && end == text.data() + text.size();
}

std::string Doubled(int v) { return std::to_string(int64_t{v} * 2); }

}  // namespace

void InGameCurrency::PayDouble(IRoundResultHud::Popup popup, const char* event) {
  IRoundResultHud* hud = ArenaLinks::RoundHud();
  if (!hud) {
    Debug::LogError("[InGameCurrency] no round HUD to read the reward from; nothing paid");
    return;
  }
  std::string coinsText = hud->CoinsText(popup);
  std::string crystalsText = hud->CrystalsText(popup);
  int coins = 0;
  int gold = 0;
  // Both labels are parsed before either payment, so an unreadable crystal label cannot leave only
  // the coins paid.
  if (!ParseAmount(coinsText, coins) || !ParseAmount(crystalsText, gold)) {
    Debug::LogError("[InGameCurrency] reward labels \"" + coinsText + "\" and \"" + crystalsText +
                    "\" are not whole numbers; nothing paid");
    return;
  }
  AddCurrency(coins, false);
  AddCrystals(gold);
  AnalyticsEventer::AddLog("AD_x2_Coin");
  AnalyticsEventer::AddLog(event);
  // Labels of 150 and 2 have by now added 150 coins and 2 crystals, and change to 300 and 4. The
  // button goes last, so the doubled amounts are not offered for doubling again.
  hud->SetCoinsText(popup, Doubled(coins));
  hud->SetCrystalsText(popup, Doubled(gold));
  hud->HideDoubleButton(popup);
}
