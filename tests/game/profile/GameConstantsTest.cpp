/*
 * Pins the car table, the default cars and the text of the storage keys, so that a changed name,
 * position or format fails a test.
 */
#include "game/profile/oddscripts/GameConstants.h"

#include <gtest/gtest.h>

#include <set>

TEST(GameConstants, CarTableAndDefaultCars) {
  const auto& cars = GameConstants::Cars();
  ASSERT_EQ(cars.size(), 31u);
  EXPECT_EQ(cars[0].carName, "L04");
  EXPECT_EQ(cars[2].carName, "L08");
  EXPECT_EQ(cars[3].carName, "KNIGHT");
  EXPECT_EQ(cars[21].carName, "WORLD ROVER");
  EXPECT_EQ(cars[30].carName, "Veyron");
  // A set drops duplicates, so a size of 31 proves that no two cars share a name.
  std::set<std::string> unique;
  for (const auto& c : cars) unique.insert(c.carName);
  EXPECT_EQ(unique.size(), 31u);
  EXPECT_EQ(GameConstants::DefaultCars(), (std::vector<std::string>{"KNIGHT", "L08"}));
}

TEST(GameConstants, KeyFormats) {
  // The arguments fill the format's gaps in order, numbers and strings alike: 7 first, then the
  // map name.
  EXPECT_EQ(GameConstants::Key(GameConstants::IsCoinCollected, 7, "NEWFREEMODE"), "coin_7_collected_map_NEWFREEMODE");
  EXPECT_EQ(GameConstants::Key(GameConstants::UpgradeInstalled, "L06", GameConstants::SteeringUpgradeName),
            "car_L06_upgrade_steer_level_installed");
  EXPECT_EQ(GameConstants::Key(GameConstants::TrialStars, 51), "stars_trial_51");
  EXPECT_EQ(GameConstants::Key(GameConstants::IsUnlocked, "WORLD ROVER"), "WORLD ROVER_opened");
}
