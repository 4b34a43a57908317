#include "game/garage/arenashop/CarItem.h"

#include "game/garage/arenashop/ShopManager.h"

void CarItem::Unlock() { Item::Unlock(); }

void CarItem::Select() { Item::Select(); }

void CarItem::OnClick() {
  if (ShopManager* shop = ShopManager::Instance.get()) shop->ClickGarageCar(index);
  Item::OnClick();
}

void CarItem::OnEnable() {
  if (handler_ == 0) handler_ = AfterUnlock.Add(this, [this] { AfterUnlockHandler(); });
}

void CarItem::OnDisable() {
  AfterUnlock.Remove(handler_);
  handler_ = 0;
}

void CarItem::AfterUnlockHandler() {
  if (portrait && myInfo) portrait->sprite = myInfo->shopIcon;
  if (ShopManager* shop = ShopManager::Instance.get()) {
    shop->SelectCar(index);
    // The garage shows the car it selected (a car won from a box is another than the one shown).
    shop->SetGarageCar();
  }
}
