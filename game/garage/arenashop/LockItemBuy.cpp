#include "game/garage/arenashop/LockItemBuy.h"

#include "game/garage/arenashop/ShopRewards.h"
#include "game/services/SkarnUtilities.h"

namespace {
void SetOn(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

void LockItemBuy::SetLockItem(LockItem* lock) {
  myLockItem = lock;
  Item* item = lock ? lock->myItem.get() : nullptr;
  if (!lock || !item || item->isUnlocked) return;
  lockType = lock->lockType;
  priceCoins = lock->priceCoins;
  for (auto* c : {&coinsContainer, &adsContainer, &rateContainer, &killContainer, &goldContainer}) {
    if (*c && (*c)->activeSelf()) (*c)->SetActive(false);
  }
  adsLeft = lock->StoredAdsLeft();
  if (lock->refused) {
    gameObject()->SetActive(false);
    return;
  }
  const std::string price = std::to_string(priceCoins);
  switch (lockType) {
    case PriceType::Coins:
      SetOn(coinsContainer, true);
      if (priceCoinsTxt) priceCoinsTxt->SetText(price);
      break;
    case PriceType::Ads:
      SetOn(adsContainer, true);
      if (priceAdsTxt) priceAdsTxt->SetText("x" + std::to_string(adsLeft));
      break;
    case PriceType::Stars:
      if (ShopRewards::LifetimeKills() < priceCoins) {
        SetOn(killContainer, true);
        if (priceKill) priceKill->SetText(price);
      } else {
        lock->ForKills();
      }
      break;
    case PriceType::Crystals:
      SetOn(goldContainer, true);
      if (priceGold) priceGold->SetText(price);
      break;
    case PriceType::Rate:
      SetOn(rateContainer, true);
      break;
    default:
      gameObject()->SetActive(false);
      break;
  }
}

void LockItemBuy::OnClick() {
  LockItem* lock = myLockItem.get();
  if (!lock) return;
  switch (lockType) {
    case PriceType::Coins:
      lock->PublicTryByCoins();
      break;
    case PriceType::Ads:
      lock->PublicWatchAds();
      break;
    case PriceType::Crystals:
      lock->PublicTryByCrystals();
      break;
    case PriceType::Rate:
      lock->Rate();
      break;
    default:
      SkarnUtilities::SoundError();
      break;
  }
}
