/*
 * Sells loot boxes for coins and shows the car that comes out. TryOpen refreshes the count of cars
 * left, checks the coins, chooses a car, spends, and then unlocks and shows the car through Give
 * before storing the new box count. The opened count drives both the price and the first-box
 * choice, so Awake loads it before Start shows the price.
 */
#include "game/garage/arenashop/LootBoxManager.h"

#include <algorithm>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "game/garage/arenashop/ShopManager.h"
#include "game/profile/CurrencyManager.h"
#include "game/services/AnalyticsEventer.h"
#include "game/services/SkarnUtilities.h"

using engine::PlayerPrefs;

void LootBoxManager::Awake() {
  opened = std::max(PlayerPrefs::GetInt(kOpenedKey, 0), 0);
  // A box that cost nothing would give cars away; such a price list is refused.
  if (std::any_of(prices.begin(), prices.end(), [](int p) { return p < 0; })) {
    engine::Debug::LogError("[LootBoxManager] a price below zero; no box is offered");
    prices.clear();
  }
}

void LootBoxManager::Start() {
  UpdatePrice();
  UpdateAvailable();
}

void LootBoxManager::UpdatePrice() {
  if (prices.empty()) return;
  // With prices 100, 200 and 300, opened 1 gives 200, and opened 5 is held to index 2 and gives
  // 300.
  price = prices[static_cast<size_t>(std::min(opened, static_cast<int>(prices.size()) - 1))];
  if (priceText) priceText->SetText(std::to_string(price));
}

void LootBoxManager::UpdateAvailable() {
  ShopManager* shop = ShopManager::Instance.get();
  // The returned index is not used here; carsForLootboxIndexes is read after the call.
  if (shop) shop->FindCarForLootbox();
  available = shop ? static_cast<int>(shop->carsForLootboxIndexes.size()) : 0;
  if (availableText) availableText->SetText(std::to_string(available));
  if (availableLock) availableLock->SetActive(available <= 0);
}

void LootBoxManager::TryOpen() {
  UpdateAvailable();
  if (available <= 0 || prices.empty()) return;
  if (!CurrencyManager::CheckCoins(price)) {
    SkarnUtilities::SoundError();
    engine::Debug::Log("нет денег");
    return;
  }
  // The car is chosen first, so the box is paid for only when a car comes out of it.
  const int car = ChooseCar();
  if (car < 0 || !CurrencyManager::SpendCoins(price)) return;
  Give(car);
  // Raised before UpdatePrice, so the label shows the price of the next box, not of the one just
  // paid for.
  ++opened;
  UpdatePrice();
  UpdateAvailable();
  PlayerPrefs::SetInt(kOpenedKey, opened);
  AnalyticsEventer::AddLog("Open_Box_" + std::to_string(opened));
}

int LootBoxManager::ChooseCar() {
  ShopManager* shop = ShopManager::Instance.get();
  int index = shop ? shop->FindCarForLootbox() : -1;
  if (index < 0) {
    engine::Debug::LogError("ТАЧКИ КОНЧИЛИСЬ");
    return -1;
  }
  if (opened == 0) {
    if (firstCarIndex < 0 || firstCarIndex >= shop->CarCount()) {
      engine::Debug::LogError("ТАЧКИ КОНЧИЛИСЬ");
      return -1;
    }
    // The first box gives firstCarIndex unless that car is already open; then the index found
    // above stands.
    if (!shop->IsCarOpen(firstCarIndex)) index = firstCarIndex;
  }
  // An empty slot counts as no car, which lets Give use the entry without a test.
  return shop->cars[static_cast<size_t>(index)] ? index : -1;
}

void LootBoxManager::Give(int car) {
  ShopManager::Instance->cars[static_cast<size_t>(car)]->Unlock();
  OpenLootBox(car);
}

// Takes no coins and leaves opened as it is, so the box price does not rise.
int LootBoxManager::OpenRandom() {
  const int car = ChooseCar();
  if (car >= 0) Give(car);
  return car;
}

void LootBoxManager::OpenLootBox(int i) {
  // Kept so that CloseLootBox hides the same display.
  currentCar = i;
  if (i >= 0 && i < static_cast<int>(cars.size()) && cars[static_cast<size_t>(i)]) cars[static_cast<size_t>(i)]->SetActive(true);
  if (engine::TweenAlpha* tween = btnClose.get()) {
    tween->ResetToBeginning();
    tween->PlayForward();
  }
  for (auto& g : off) {
    if (g) g->SetActive(false);
  }
  for (auto& g : on) {
    if (g) g->SetActive(true);
  }
}

void LootBoxManager::CloseLootBox() {
  if (currentCar >= 0 && currentCar < static_cast<int>(cars.size()) && cars[static_cast<size_t>(currentCar)]) {
    cars[static_cast<size_t>(currentCar)]->SetActive(false);
  }
  for (auto& g : on) {
    if (g) g->SetActive(false);
  }
  for (auto& g : off) {
    if (g) g->SetActive(true);
  }
}
