#include "game/profile/InGameCurrency.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

void CurrencyHolder::Refresh() {
  currency = ShopWallet::Coins();
  crystals = ShopWallet::Crystals();
}

void CurrencyHolder::Awake() {
  Refresh();
  showedCurrencyValue = static_cast<float>(currency);
  for (auto* l : currencyLabels) l->SetText(std::to_string(currency));
  if (crystalsLabel) crystalsLabel->SetText(std::to_string(crystals));
}

int CurrencyHolder::AddCurrency(int value, bool /*isAddAchievement*/) {
  RaiseCurrencyChange(value);
  int64_t magnitude = std::llabs(int64_t{value});
  currencyUpdateSpeed = magnitude > 100 ? static_cast<float>(magnitude) : 100.f;
  currency = ShopWallet::AddCoins(value, clampAtZero_);
  crystals = ShopWallet::Crystals();
  return value;
}

int CurrencyHolder::AddCrystals(int value) {
  crystals = ShopWallet::AddCrystals(value);
  currency = ShopWallet::Coins();
  return value;
}

void CurrencyHolder::SaveCurrency() {
  // The store already holds the amounts; writing the refreshed values keeps both keys present.
  Refresh();
  ShopWallet::AddCoins(0, false);
}

bool CurrencyHolder::CanBuy(int price) {
  Refresh();
  return currency >= price;
}

bool CurrencyHolder::CanBuyForCrystals(int price) {
  Refresh();
  return crystals >= price;
}

bool CurrencyHolder::SpendCoins(int val) {
  if (val > 0 && !CanBuy(val)) {
    engine::Debug::LogError("[" + std::string(TypeName()) + "] cannot spend " + std::to_string(val) +
                            " coins with " + std::to_string(currency));
    return false;
  }
  AddCurrency(-val, false);
  return true;
}

bool CurrencyHolder::SpendCrystals(int val) {
  if (val > 0 && !CanBuyForCrystals(val)) {
    engine::Debug::LogError("[" + std::string(TypeName()) + "] cannot spend " + std::to_string(val) +
                            " crystals with " + std::to_string(crystals));
    return false;
  }
  AddCrystals(-val);
  return true;
}

void CurrencyHolder::Update() {
  auto target = static_cast<float>(currency);
  if (showedCurrencyValue == target) return;
  float gap = std::fabs(target - showedCurrencyValue);
  if (gap >= 1000) currencyUpdateSpeed = 10000;
  float step = currencyUpdateSpeed * engine::Time::unscaledDeltaTime();
  showedCurrencyValue = gap <= step ? target : showedCurrencyValue + (target > showedCurrencyValue ? step : -step);
  auto shown = std::to_string(static_cast<int64_t>(showedCurrencyValue));
  for (auto* l : currencyLabels) l->SetText(shown);
}

void RewardedVideoController::Awake() {
  Instance = this;
  CurrencyHolder::Awake();
}

void RewardedVideoController::Update() {
  CurrencyHolder::Update();
  if (crystalsLabel) crystalsLabel->SetText(std::to_string(crystals));
}

void RewardedVideoController::RaiseCurrencyChange(int value) {
  for (auto& h : OnCurrencyChange) h(value);
}

void InGameCurrency::Awake() {
  Instance = this;
  CurrencyHolder::Awake();
}

void InGameCurrency::RaiseCurrencyChange(int value) {
  for (auto& h : OnCurrencyChange) h(value);
}
