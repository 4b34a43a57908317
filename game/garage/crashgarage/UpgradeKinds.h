#pragma once
// The four upgrade kinds of a car: their stored names, levels, values and stat-bar maxima, and the
// cost of the next level. One table so the panels and the buying agree.
#include <string_view>

#include "game/vehicle/carstats/CarStats.h"

namespace crashgarage {

enum class UpgradeType : int { engine = 0, nitro = 1, control = 2, durability = 3 };

struct UpgradeKind {
  UpgradeType type;
  std::string_view upgradeName;  // the stored key's upgrade name
  std::string_view textId;       // localised name
  float barMaximum;
  int CarStats::*level;
  float CarStats::*value;
  float CarStats::*top;
};

const UpgradeKind& KindOf(UpgradeType type);
// Profile money for the level after `level`.
float NextLevelCost(int level);
// The shown number of a stat value (ten times the value, whole).
int ShownStat(float value);

}  // namespace crashgarage
