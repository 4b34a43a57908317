#pragma once
// The one buy button under the shown car: shows the price of the car's lock and routes a tap to the
// matching way of paying. A kill-priced car whose price the lifetime kills reach opens on binding.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/garage/arenashop/Item.h"

class LockItemBuy : public engine::Component {
 public:
  engine::Ref<LockItem> myLockItem;
  PriceType lockType = PriceType::Coins;
  engine::Ref<engine::GameObject> coinsContainer;
  engine::Ref<engine::Text> priceCoinsTxt;
  int priceCoins = 1;
  engine::Ref<engine::GameObject> adsContainer;
  engine::Ref<engine::Text> priceAdsTxt;
  int priceAds = 1;
  int adsLeft = 1;
  engine::Ref<engine::GameObject> rateContainer;
  engine::Ref<engine::GameObject> killContainer;
  engine::Ref<engine::Text> priceKill;
  engine::Ref<engine::GameObject> goldContainer;
  engine::Ref<engine::Text> priceGold;

  void SetLockItem(LockItem* lock);
  void OnClick();
  std::string_view TypeName() const override { return "LockItemBuy"; }
};
