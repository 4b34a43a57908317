#pragma once
// The arena shop's records as authored with the menu: one per car of the constants table, in its
// order, with the car's price lock and its skins; and the loot box's prices.
#include <memory>
#include <vector>

#include "game/garage/arenashop/ShopRecords.h"

namespace scenes::menu {

inline constexpr int kStatRows = 4;  // engine, nitro, control, durability
inline constexpr int kFirstLootboxCar = 5;

std::vector<std::shared_ptr<const CarInfo>> ShopCarInfos();
const std::vector<int>& LootboxPrices();

}  // namespace scenes::menu
