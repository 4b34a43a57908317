#pragma once
// One unlockable entry of the arena shop and its price lock. An entry opens once and stays open; its
// flag is stored at once under its key name, and a lock paid with videos keeps its count of videos
// still needed under the same name + "_AdsLeft".
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/garage/arenashop/ShopRecords.h"

class LockItem;

// The price containers of a lock or of the buy button; each is switched on for its price type.
struct PriceViews {
  engine::GameObject *coins = nullptr, *ads = nullptr, *kill = nullptr, *gold = nullptr, *rate = nullptr, *loot = nullptr;
  engine::Text *coinsTxt = nullptr, *adsTxt = nullptr, *killTxt = nullptr, *goldTxt = nullptr;
  void HideAll() const;
  // Shows the container of `type` with its figure; false for a type that has none.
  bool Show(PriceType type, int price, int adsLeft) const;
};

class Item : public engine::Component {
 public:
  int index = 0;
  bool isUnlocked = false;
  std::string analythicName;
  std::string prefsName;
  engine::Ref<LockItem> myLockItem;
  engine::Ref<engine::Image> portrait;
  std::string what;  // "Car" for shop cars; "PopSkin" marks skins for analytics
  std::string tmpString;
  engine::Event<> AfterUnlock;

  // The key of the stored unlock flag: prefsName, else what + "_" + index (logged "NoName").
  std::string GetName();
  // Restores the stored state; a Coins lock priced 0 opens the entry for free.
  void ResetStart();
  virtual void Unlock();
  virtual void Select();
  virtual void OnClick();
  void PublicOnClick() { OnClick(); }
  std::string_view TypeName() const override { return "Item"; }

 protected:
  // Opens the entry; `raise` false while restoring.
  void Open(bool raise);
};

class LockItem : public engine::Component {
 public:
  engine::Ref<Item> myItem;
  PriceType lockType = PriceType::Coins;
  engine::Ref<engine::GameObject> coinsContainer;
  engine::Ref<engine::Text> priceCoinsTxt;
  int priceCoins = 1;  // also the crystal and kill price
  engine::Ref<engine::GameObject> adsContainer;
  engine::Ref<engine::Text> priceAdsTxt;
  int priceAds = 1;
  int adsLeft = 1;
  engine::Ref<engine::GameObject> rateContainer, lootContainer, killContainer, goldContainer;
  engine::Ref<engine::Text> priceRateTxt, priceLootTxt, priceKillTxt, priceGoldTxt;
  // A lock whose record was refused: it shows no price and takes no payment.
  bool refused = false;

  void UpdateUI();
  virtual void BuyForCoins();
  virtual void BuyForCrystals();
  void TryToBuyByCoins();
  void TryToBuyByCrystals();
  void WatchAds();
  // One video credited: the count goes down by one (never below zero) and the entry opens at zero.
  void BuyForAds();
  void Rate();
  void ForKills();
  void OnClick() {}
  void PublicWatchAds() { WatchAds(); }
  void PublicTryByCoins() { TryToBuyByCoins(); }
  void PublicTryByCrystals() { TryToBuyByCrystals(); }
  void PublicOnClick() { OnClick(); }
  std::string_view TypeName() const override { return "LockItem"; }

  // Stored videos still needed, within 0..priceAds.
  int StoredAdsLeft();
  PriceViews Views() const;
};
