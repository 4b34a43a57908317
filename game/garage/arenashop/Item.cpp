/*
 * Opens shop entries and takes the payments that open them. A payment method asks Payable first,
 * then spends, counts a video or opens the store page, and calls Item::Unlock, which stores the
 * flag, hides the lock and raises AfterUnlock. ResetStart restores an entry through the same Open
 * but without the event. Prices are drawn by PriceViews, a set of plain pointers built afresh for
 * each use.
 */
#include "game/garage/arenashop/Item.h"

#include <algorithm>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "game/garage/arenashop/ShopManager.h"
#include "game/garage/arenashop/ShopRewards.h"
#include "game/profile/CurrencyManager.h"
#include "game/services/AnalyticsEventer.h"

using engine::PlayerPrefs;

// Without a prefsName, what "Car" and index 3 give "Car_3". The unlock flag and the video count
// both hang on this key, so changing any of these values for an existing entry loses its saved
// state.
std::string Item::GetName() {
  if (!prefsName.empty()) return prefsName;
  engine::Debug::Log("NoName");
  tmpString = what + "_" + std::to_string(index);
  return tmpString;
}

void Item::ResetStart() {
  if (!isUnlocked && PlayerPrefs::GetInt(GetName(), 0) > 0) isUnlocked = true;
  LockItem* lock = myLockItem.get();
  if (!lock) return;
  if (!isUnlocked) {
    // A closed entry goes on only with an accepted Coins lock priced 0. It is logged here once:
    // Open stores the flag, so the next restore finds the entry already unlocked.
    if (lock->refused || lock->lockType != PriceType::Coins || lock->priceCoins != 0) return;
    AnalyticsEventer::AddLog("Get_" + analythicName);
  }
  Open(false);
}

void Item::Open(bool raise) {
  isUnlocked = true;
  const std::string key = GetName();
  if (PlayerPrefs::GetInt(key, 0) == 0) PlayerPrefs::SetInt(key, 1);
  if (LockItem* lock = myLockItem.get(); lock && lock->gameObject()->activeSelf()) lock->gameObject()->SetActive(false);
  // Raised last, so handlers find the entry open, its flag stored and its lock hidden.
  if (raise && AfterUnlock.Count() > 0) AfterUnlock();
}

void Item::Unlock() { Open(true); }

void Item::Select() { AnalyticsEventer::AddLog("Select_" + analythicName); }

void Item::OnClick() {
  if (isUnlocked) {
    Select();
  } else if (LockItem* lock = myLockItem.get()) {
    lock->OnClick();
  }
}

int LockItem::StoredAdsLeft() {
  Item* item = myItem.get();
  if (!item) return adsLeft;
  // A count saved under a higher price is cut down: 5 stored with priceAds 3 reads as 3. The inner
  // max keeps the upper bound from dropping below 0, as std::clamp needs ordered bounds.
  return std::clamp(PlayerPrefs::GetInt(item->GetName() + "_AdsLeft", priceAds), 0, std::max(priceAds, 0));
}

void PriceViews::HideAll() const {
  for (engine::GameObject* c : {coins, ads, rate, kill, gold, loot}) {
    if (c && c->activeSelf()) c->SetActive(false);
  }
}

bool PriceViews::Show(PriceType type, int price, int adsLeft) const {
  auto show = [](engine::GameObject* c, engine::Text* t, const std::string& figure) {
    if (c) c->SetActive(true);
    if (t) t->SetText(figure);
  };
  switch (type) {
    case PriceType::Coins:
      show(coins, coinsTxt, std::to_string(price));
      return true;
    case PriceType::Ads:
      show(ads, adsTxt, "x" + std::to_string(adsLeft));
      return true;
    case PriceType::Stars:
      show(kill, killTxt, std::to_string(price));
      return true;
    case PriceType::Crystals:
      show(gold, goldTxt, std::to_string(price));
      return true;
    case PriceType::Rate:
      show(rate, nullptr, {});
      return true;
    case PriceType::Lootbox:
      show(loot, nullptr, {});
      return true;
    default:
      return false;
  }
}

PriceViews LockItem::Views() const {
  // Filled by position, so the order must follow the fields of PriceViews; two swapped containers
  // would still compile.
  return {coinsContainer.get(), adsContainer.get(),  killContainer.get(), goldContainer.get(), rateContainer.get(),
          lootContainer.get(),  priceCoinsTxt.get(), priceAdsTxt.get(),   priceKillTxt.get(),  priceGoldTxt.get()};
}

void LockItem::UpdateUI() {
  const PriceViews views = Views();
  // Everything goes off first, so a container left on for an earlier type does not stay beside the
  // new one.
  views.HideAll();
  if (Item* item = myItem.get()) {
    adsLeft = StoredAdsLeft();
    gameObject()->SetActive(!item->isUnlocked);
  }
  if (!refused) views.Show(lockType, priceCoins, adsLeft);
}

namespace {
// The entry a payment would open: present, still closed and offered for that price type.
Item* Payable(LockItem& lock, PriceType type) {
  Item* item = lock.myItem.get();
  if (!item || item->isUnlocked || lock.refused || lock.lockType != type) return nullptr;
  return item;
}
}  // namespace

void LockItem::BuyForCoins() {
  Item* item = Payable(*this, PriceType::Coins);
  // Payable comes before the spending, so an open entry is not charged again; the spending comes
  // before Unlock, so a failed one opens nothing.
  if (!item || !CurrencyManager::SpendCoins(priceCoins)) return;
  item->Unlock();
  AnalyticsEventer::AddLog("Get_" + item->analythicName);
  if (item->what == "PopSkin") AnalyticsEventer::AddLog("Buy_Skin");
}

void LockItem::BuyForCrystals() {
  Item* item = Payable(*this, PriceType::Crystals);
  // Crystal prices are kept in priceCoins too.
  if (!item || !CurrencyManager::SpendCrystals(priceCoins)) return;
  item->Unlock();
  AnalyticsEventer::AddLog("Get_" + item->analythicName);
  if (item->what == "PopSkin") AnalyticsEventer::AddLog("Buy_Skin");
}

void LockItem::TryToBuyByCoins() {
  if (Payable(*this, PriceType::Coins) && CurrencyManager::CheckCoins(priceCoins)) BuyForCoins();
}

void LockItem::TryToBuyByCrystals() {
  if (Payable(*this, PriceType::Crystals) && CurrencyManager::CheckCrystals(priceCoins)) BuyForCrystals();
}

void LockItem::WatchAds() {
  if (!Payable(*this, PriceType::Ads)) return;
  engine::Ref<LockItem> self(this);
  // The reward may arrive later, so the callback holds a Ref and tests it before use.
  ShopRewards::Request(this, "BuyForAds", [self] {
    if (self) self->BuyForAds();
  });
}

void LockItem::BuyForAds() {
  ShopRewards::Done(this, "BuyForAds");
  Item* item = Payable(*this, PriceType::Ads);
  if (!item) return;
  // With priceAds 3 and nothing stored, three credits store 2, 1 and 0, and the third opens the
  // entry. Each count is saved at once, so videos already watched survive a restart.
  adsLeft = std::max(StoredAdsLeft() - 1, 0);
  PlayerPrefs::SetInt(item->GetName() + "_AdsLeft", adsLeft);
  AnalyticsEventer::AddLog("AD_Watch_" + item->analythicName);
  if (ShopManager* shop = ShopManager::Instance.get()) shop->UpdateBtns();
  if (adsLeft <= 0) {
    item->Unlock();
    AnalyticsEventer::AddLog("AD_Get_" + item->analythicName);
  }
  // Comes after a possible Unlock, so it shows either the new count or no lock at all.
  UpdateUI();
}

void LockItem::Rate() {
  Item* item = Payable(*this, PriceType::Rate);
  if (!item) return;
  ShopRewards::OpenStorePage();
  item->Unlock();
  AnalyticsEventer::AddLog("Get_Sun_Car_for_comment");
}

// Does not compare the kills with the price: the caller must have done that, as
// LockItemBuy::SetLockItem does.
void LockItem::ForKills() {
  Item* item = Payable(*this, PriceType::Stars);
  if (!item) return;
  item->Unlock();
  AnalyticsEventer::AddLog("Get_" + item->analythicName);
}
