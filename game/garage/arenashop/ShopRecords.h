#pragma once
// The arena shop's unlockable entries as authored with the menu scene: how a locked entry is paid, and
// the records of a car and of its skins. A record whose price or counts make no sense is refused when
// it loads (see Check): its entry stays closed and offers no way to pay.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/math/Color.h"
#include "engine/ui/Sprite.h"

enum class PriceType : int {
  Coins = 0,
  Ads = 1,
  Stars = 2,  // the lifetime kill count reaches the price
  Open3 = 3,  // always open
  Daily = 4,
  Gift = 5,
  Crystals = 6,
  Rate = 7,
  Open8 = 8,  // always open
  Lootbox = 9,
};

inline bool IsAlwaysOpen(PriceType t) { return t == PriceType::Open3 || t == PriceType::Open8; }
inline bool IsKnownPriceType(int v) { return v >= 0 && v <= 9; }

class Info : public engine::Object {
 public:
  bool isFree = false;
  bool isUnlocked = false;
  std::shared_ptr<const engine::Sprite> shopIcon;  // portrait of an open entry
  PriceType priceType = PriceType::Coins;
  int price = 0;
  std::string descriptionName;
  std::string analythicName;
  std::string prefsName;
};

class CarSkinInfo : public Info {
 public:
  engine::Color color{1.f, 1.f, 1.f, 1.f};
  std::string tex;
};

class CarInfo : public Info {
 public:
  static constexpr int kStatMax = 10;
  std::vector<int> stats;  // one value 0..10 per stat row
  std::shared_ptr<const engine::Sprite> carLocked;  // portrait while locked
  std::shared_ptr<const engine::Sprite> carSelected;
  int shopIndex = 0;
  std::vector<std::shared_ptr<const CarSkinInfo>> skins;
};

namespace shoprecords {
// Empty when the record can be offered; otherwise why not. A price below zero, an unknown price type, a
// stat outside 0..10 or a stat count other than `statRows`, a missing or refused skin all refuse it.
std::string Check(const Info& info);
std::string Check(const CarInfo& info, size_t statRows);
}  // namespace shoprecords
