/*
 * Maps each upgrade kind to its names, its bar maximum and the CarStats fields that hold its level
 * and values, and computes prices and displayed numbers. Callers apply the member pointers to a
 * car, as in car->*KindOf(type).level, so one piece of code serves all kinds.
 */
#include "game/garage/crashgarage/UpgradeKinds.h"

#include "game/profile/oddscripts/GameConstants.h"

namespace crashgarage {

const UpgradeKind& KindOf(UpgradeType type) {
  static const UpgradeKind kinds[] = {
      {UpgradeType::engine, GameConstants::EngineUpgradeName, "engine", GameConstants::MaximumEngineValue,
       &CarStats::EngineUpgradeLevel, &CarStats::EngineValue, &CarStats::OriginalEngineValue},
      {UpgradeType::nitro, GameConstants::NitroUpgradeName, "nitro", GameConstants::MaximumNitroValue,
       &CarStats::NitroUpgradeLevel, &CarStats::NitroValue, &CarStats::OriginalNitroValue},
      {UpgradeType::control, GameConstants::SteeringUpgradeName, "control", GameConstants::MaximumControlValue,
       &CarStats::SteeringUpgradeLevel, &CarStats::ControlValue, &CarStats::OriginalControlValue},
      {UpgradeType::durability, GameConstants::DurabilityUpgradeName, "durability",
       GameConstants::MaximumDurabilityValue, &CarStats::DurabilityUpgradeLevel, &CarStats::DurabilityValue,
       &CarStats::OriginalDurabilityValue},
  };
  // The enum value is the index, so the rows must stay in the order of UpgradeType.
  return kinds[static_cast<int>(type)];
}

// The price grows linearly: from level 0 it is one UpgradeStartCost, from level 3 it is four.
float NextLevelCost(int level) { return GameConstants::UpgradeStartCost * static_cast<float>(level + 1); }

// The cast truncates rather than rounds: 4.57 becomes 45.7 and shows as 45.
int ShownStat(float value) { return static_cast<int>(value * 10.f); }

}  // namespace crashgarage
