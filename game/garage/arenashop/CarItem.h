#pragma once
// A car entry of the arena shop: its label and record. While it is switched on, unlocking it (by any
// price or from a loot box) makes it the selected car.
#include <memory>

#include "game/garage/arenashop/Item.h"

class CarItem : public Item {
 public:
  engine::Ref<engine::Text> label;
  std::shared_ptr<const CarInfo> myInfo;

  void Unlock() override;
  void Select() override;
  void OnClick() override;
  void OnEnable() override;
  void OnDisable() override;
  std::string_view TypeName() const override { return "CarItem"; }

 private:
  void AfterUnlockHandler();
  int handler_ = 0;
};
