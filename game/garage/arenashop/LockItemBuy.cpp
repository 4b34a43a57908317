/*
 * Binds one button to a lock: SetLockItem copies the lock's type and price and shows them, and
 * OnClick passes a tap to the lock's own payment method. Those methods check the entry again, so a
 * tap on one already open pays nothing.
 */
#include "game/garage/arenashop/LockItemBuy.h"

#include "game/garage/arenashop/ShopRewards.h"
#include "game/services/SkarnUtilities.h"

void LockItemBuy::SetLockItem(LockItem* lock) {
  myLockItem = lock;
  Item* item = lock ? lock->myItem.get() : nullptr;
  if (!lock || !item || item->isUnlocked) return;
  lockType = lock->lockType;
  priceCoins = lock->priceCoins;
  const PriceViews views{coinsContainer.get(), adsContainer.get(), killContainer.get(), goldContainer.get(),
                         rateContainer.get(),  nullptr,            priceCoinsTxt.get(), priceAdsTxt.get(),
                         priceKill.get(),      priceGold.get()};
  views.HideAll();
  adsLeft = lock->StoredAdsLeft();
  // A car whose price the lifetime kills already reach opens at once.
  if (lockType == PriceType::Stars && ShopRewards::LifetimeKills() >= priceCoins) {
    lock->ForKills();
    return;
  }
  // Show returns true for Lootbox even though no container is passed for it, so that type needs
  // its own test to hide the button.
  if (lock->refused || !views.Show(lockType, priceCoins, adsLeft) || lockType == PriceType::Lootbox) {
    gameObject()->SetActive(false);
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
    // Stars and Lootbox end up here, as a tap cannot pay for either.
    default:
      SkarnUtilities::SoundError();
      break;
  }
}
