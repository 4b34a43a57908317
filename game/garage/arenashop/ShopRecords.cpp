/*
 * Decides whether an authored record can be offered: the checks run in order and the first failure
 * is returned as text, with an empty string meaning the record passed.
 */
#include "game/garage/arenashop/ShopRecords.h"

namespace shoprecords {

std::string Check(const Info& info) {
  if (!IsKnownPriceType(static_cast<int>(info.priceType))) {
    return "unknown price type " + std::to_string(static_cast<int>(info.priceType));
  }
  if (info.price < 0) return "price " + std::to_string(info.price) + " below zero";
  return {};
}

std::string Check(const CarInfo& info, size_t statRows) {
  // The price rules shared with skins come first, and their reason is passed on unchanged.
  if (std::string why = Check(static_cast<const Info&>(info)); !why.empty()) return why;
  // The count must match exactly, since stats are paired with rows by index; 4 values for 5 rows
  // are refused.
  if (info.stats.size() != statRows) {
    return std::to_string(info.stats.size()) + " stats for " + std::to_string(statRows) + " rows";
  }
  for (int s : info.stats) {
    if (s < 0 || s > CarInfo::kStatMax) return "stat " + std::to_string(s) + " outside 0.." + std::to_string(CarInfo::kStatMax);
  }
  for (size_t i = 0; i < info.skins.size(); ++i) {
    if (!info.skins[i]) return "skin " + std::to_string(i) + " missing";
    const CarSkinInfo& skin = *info.skins[i];
    // The skin's own reason gets its index in front, as in "skin 2: price -5 below zero".
    if (std::string why = Check(skin); !why.empty()) return "skin " + std::to_string(i) + ": " + why;
    // An owned skin is known only by its key.
    if (skin.prefsName.empty() && skin.price > 0 && !IsAlwaysOpen(skin.priceType)) {
      return "skin " + std::to_string(i) + " has a price but no key name";
    }
  }
  return {};
}

}  // namespace shoprecords
