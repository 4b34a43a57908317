/*
 * Turns the car table into the records the shop works with. ShopCarInfos walks the car specs and
 * kLocks by one shared index, so a lock belongs to a car only by its position. Each record gets
 * its price, its name keys, its icons, stats scaled by Bar and a list of skins priced from
 * kSkinLocks. The records are built anew on each call and handed out as const, while LootboxPrices
 * returns one list kept for the whole run.
 */
#include "scenes/menu/ShopCatalog.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/Sprite.h"
#include "game/profile/oddscripts/GameConstants.h"
#include "scenes/carmodels/CarModels.h"

namespace scenes::menu {

namespace {

// The type decides the unit of price: coins, crystals, stars or a number of videos. Rows of the
// Open3, Open8, Lootbox and Rate types carry 0.
struct Lock {
  PriceType type;
  int price;
};

// One lock per car, in the car table's order.
const Lock kLocks[] = {
    {PriceType::Open3, 0},       {PriceType::Coins, 2500},   {PriceType::Coins, 0},      {PriceType::Open8, 0},
    {PriceType::Ads, 3},         {PriceType::Lootbox, 0},    {PriceType::Coins, 7000},   {PriceType::Crystals, 20},
    {PriceType::Lootbox, 0},     {PriceType::Ads, 5},        {PriceType::Coins, 13000},  {PriceType::Lootbox, 0},
    {PriceType::Rate, 0},        {PriceType::Coins, 16000},  {PriceType::Stars, 25},     {PriceType::Lootbox, 0},
    {PriceType::Coins, 22000},   {PriceType::Crystals, 40},  {PriceType::Lootbox, 0},    {PriceType::Coins, 30000},
    {PriceType::Ads, 8},         {PriceType::Coins, 36000},  {PriceType::Lootbox, 0},    {PriceType::Crystals, 60},
    {PriceType::Coins, 45000},   {PriceType::Stars, 50},     {PriceType::Coins, 52000},  {PriceType::Lootbox, 0},
    {PriceType::Crystals, 80},   {PriceType::Coins, 70000},  {PriceType::Coins, 90000},
};

// Skin 0 is the car's own paint and free; the others cost coins, crystals or one video.
const Lock kSkinLocks[carmodels::kSkinCount] = {
    {PriceType::Coins, 0}, {PriceType::Coins, 1500}, {PriceType::Crystals, 5}, {PriceType::Ads, 1}};

// A stat as a bar of 0..10 against the table's maximum.
int Bar(float value, float maximum) {
  // Rounds to the nearest step and clamps: with a top of 10, 0.74 of the maximum gives 7, 0.75
  // gives 8, and a value above the maximum still gives 10.
  return std::clamp(static_cast<int>(std::lround(value / maximum * CarInfo::kStatMax)), 0, CarInfo::kStatMax);
}

}  // namespace

std::vector<std::shared_ptr<const CarInfo>> ShopCarInfos() {
  // Counts the rows of kLocks only. The loop below stops at the shorter of the two tables, so a
  // new car needs a row here, at its own position, and a new number in this check.
  static_assert(std::size(kLocks) == 31, "one lock per car of the table");
  std::vector<std::shared_ptr<const CarInfo>> out;
  const auto& specs = carmodels::Specs();
  for (size_t i = 0; i < specs.size() && i < std::size(kLocks); ++i) {
    const carmodels::CarModelSpec& s = specs[i];
    auto info = std::make_shared<CarInfo>();
    const std::string id = s.id;
    // Only the first car starts open, whatever its row in kLocks says.
    info->isUnlocked = i == 0;
    info->priceType = kLocks[i].type;
    info->price = kLocks[i].price;
    info->descriptionName = id;
    info->analythicName = id;
    info->prefsName = "ShopCar_" + id;
    info->shopIcon = engine::Sprite::Create("Car" + id);
    info->carLocked = engine::Sprite::Create("CarLocked" + id);
    info->shopIndex = static_cast<int>(i);
    // The order is engine, nitro, control, durability, the same in which the shop screen creates
    // its stat rows.
    info->stats = {Bar(s.engine, GameConstants::MaximumEngineValue), Bar(s.nitro, GameConstants::MaximumNitroValue),
                   Bar(s.control, GameConstants::MaximumControlValue),
                   Bar(s.durability, GameConstants::MaximumDurabilityValue)};
    const auto skins = carmodels::SkinsOf(s);
    for (size_t k = 0; k < skins.size(); ++k) {
      auto skin = std::make_shared<CarSkinInfo>();
      // The locks repeat when a car has more skins than there are rows: with four rows, skin 4
      // takes the lock of skin 0.
      const Lock& lock = kSkinLocks[k % std::size(kSkinLocks)];
      skin->priceType = lock.type;
      skin->price = lock.price;
      skin->tex = skins[k].texture;
      skin->color = skins[k].color;
      skin->descriptionName = "Skin " + std::to_string(k);
      skin->analythicName = id + "_Skin" + std::to_string(k);
      skin->prefsName = id + "_Skin" + std::to_string(k) + "_owned";
      info->skins.push_back(std::move(skin));
    }
    out.push_back(std::move(info));
  }
  return out;
}

const std::vector<int>& LootboxPrices() {
  static const std::vector<int> prices{1000, 2500, 5000};
  return prices;
}

}  // namespace scenes::menu
