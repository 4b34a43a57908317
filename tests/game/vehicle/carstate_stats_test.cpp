/*
 * Checks how CarStats turns a car's original stats and the stored upgrade levels into values on
 * its controller, health component and wheels. StoreLevels() writes the levels and has to run
 * before Car(), because the stats are read and applied while the car is being activated. Stored
 * keys contain the car's name, so cases that must not influence one another use different names. A
 * car tagged "AI" takes another path that ignores the store.
 */
#include <gtest/gtest.h>

#include "engine/core/KeyValueStore.h"
#include "engine/physics/WheelCollider.h"
#include "game/profile/oddscripts/GameConstants.h"
#include "game/vehicle/carstats/CarStats.h"
#include "game/vehicle/health_damage/CarHealth.h"
#include "tests/support/CarTestRig.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Four different values, so a formula that picked up the wrong stat would give a wrong number.
struct Originals {
  float engine = 200.f, nitro = 100.f, control = 50.f, durability = 150.f;
};

class CarStatsTest : public engine::test::EngineTest {
 protected:
  // A car whose stats wake only after their fields are set, as a saved car model would.
  static CarStats* Car(const std::string& name, const Originals& o = {}, const std::string& tag = "Player",
                       int defaultRims = 0, bool withRims = false) {
    auto* ctrl = engine::test::BuildCar<CarController>(name, {0, 0.5f, 0});
    GameObject* root = ctrl->gameObject();
    // On an active object the stats would wake inside AddComponent, before their fields are set.
    // The car is therefore switched off here and on again once everything is filled in.
    root->SetActive(false);
    root->SetTag(tag);
    // Two rim sets with ids 0 to 2 each. ShownRims() therefore lists two ids when one rim per set
    // is visible.
    if (withRims) {
      for (const char* wheel : {"FL", "RR"}) {
        GameObject* set = GameObject::Create(std::string("Rims") + wheel, root->transform());
        set->AddComponent<CarRims>();
        for (int id = 0; id < 3; ++id) GameObject::Create("Rim" + std::to_string(id), set->transform())
                                            ->AddComponent<Rims>()
                                            ->Id = id;
      }
    }
    root->AddComponent<CarHealth>();
    auto* s = root->AddComponent<CarStats>();
    s->OriginalEngineValue = o.engine;
    s->OriginalNitroValue = o.nitro;
    s->OriginalControlValue = o.control;
    s->OriginalDurabilityValue = o.durability;
    s->DefaultRimsId = defaultRims;
    root->SetActive(true);
    return s;
  }
  static void StoreLevels(const std::string& car, int engineL, int nitroL, int steerL, int durL) {
    // For car L08 and kind "engine" the key reads car_L08_upgrade_engine_level_installed.
    auto key = [&](std::string_view kind) { return GameConstants::Key(GameConstants::UpgradeInstalled, car, kind); };
    PlayerPrefs::SetInt(key("engine"), engineL);
    PlayerPrefs::SetInt(key("nitro"), nitroL);
    PlayerPrefs::SetInt(key("steer"), steerL);
    PlayerPrefs::SetInt(key("durability"), durL);
  }
  // Inactive rims are fetched too and then filtered by their own active flag, so the result does
  // not depend on whether a parent is switched off.
  static std::vector<int> ShownRims(CarStats* s) {
    std::vector<int> shown;
    for (Rims* r : s->GetComponentsInChildren<Rims>(true)) {
      if (r->gameObject()->activeSelf()) shown.push_back(r->Id);
    }
    return shown;
  }
};

TEST_F(CarStatsTest, StoredLevelsReachTheControllerAsTheFormulasGive) {
  // The factor is 0.6 + 0.04 * level. At level 5 an engine of 200 gives 160, hence a maxspeed of
  // 192 and a torque of 1920; nitro 100 gives 120 and durability 150 gives 60 health points.
  struct Case {
    int level;
    float factor;
  } cases[] = {{0, 0.6f}, {5, 0.8f}, {10, 1.f}};
  for (const Case& c : cases) {
    std::string name = "Car" + std::to_string(c.level);
    StoreLevels(name, c.level, c.level, c.level, c.level);
    CarStats* s = Car(name);
    auto* car = s->carControllerV3.get();
    ASSERT_NE(car, nullptr);
    EXPECT_FLOAT_EQ(s->EngineValue, 200.f * c.factor) << c.level;
    EXPECT_FLOAT_EQ(car->maxspeed, 200.f * c.factor * 1.2f) << c.level;
    EXPECT_FLOAT_EQ(car->engineTorque, 200.f * c.factor * 10.f * 1.2f) << c.level;
    EXPECT_FLOAT_EQ(car->NoS, 100.f * c.factor * 1.5f) << c.level;
    EXPECT_FLOAT_EQ(car->NoSFull, 100.f * c.factor * 1.5f) << c.level;
    EXPECT_FLOAT_EQ(s->GetComponent<CarHealth>()->originalCarHP(), 150.f * c.factor * 0.5f) << c.level;
    EXPECT_TRUE(car->lowBeamHeadLightsOn);
  }
}

TEST_F(CarStatsTest, ControlStatGivesClampedSteerAngles) {
  // Steering follows the control stat but not below 20. The high speed angle fits half the stat
  // held within 10 to 40: 15 gives 7.5 and is raised to 10, 100 gives 50 and is cut to 40.
  struct Case {
    float control, steer, highSpeed;
  } cases[] = {{15.f, 20.f, 10.f}, {50.f, 50.f, 25.f}, {100.f, 100.f, 40.f}};
  for (const Case& c : cases) {
    std::string name = "Steer" + std::to_string(static_cast<int>(c.control));
    // Level 10 has factor 1, so the control stat arrives unscaled.
    StoreLevels(name, 10, 10, 10, 10);
    Originals o;
    o.control = c.control;
    CarStats* s = Car(name, o);
    EXPECT_FLOAT_EQ(s->carControllerV3->steerAngle, c.steer);
    EXPECT_FLOAT_EQ(s->carControllerV3->highspeedsteerAngle, c.highSpeed);
  }
}

TEST_F(CarStatsTest, ComputerCarUsesOriginalsAndFixedHandlingWhateverIsStored) {
  // Levels of 0 would shrink the engine from 200 to 120 if they were read, so they reveal any use
  // of the store. The stored rims 2 do the same against the default 1.
  StoreLevels("Bot", 0, 0, 0, 0);
  PlayerPrefs::SetInt("Bot_Rims", 2);
  CarStats* s = Car("Bot", {}, "AI", 1, true);
  auto* car = s->carControllerV3.get();
  EXPECT_FLOAT_EQ(car->maxspeed, 200.f);
  EXPECT_FLOAT_EQ(car->engineTorque, 2000.f);
  EXPECT_FLOAT_EQ(car->NoS, 100.f);
  EXPECT_FLOAT_EQ(car->steerAngle, 30.f);
  EXPECT_FLOAT_EQ(car->highspeedsteerAngle, 30.f);
  // A quarter of the durability of 150, half of what a player's car gets at level 10.
  EXPECT_FLOAT_EQ(s->GetComponent<CarHealth>()->originalCarHP(), 37.5f);
  EXPECT_EQ(ShownRims(s), (std::vector<int>{1, 1}));
}

TEST_F(CarStatsTest, CloneReadsAndWritesKeysUnderTheCarId) {
  StoreLevels("L08", 10, 10, 10, 10);
  CarStats* s = Car("L08(Clone)");
  EXPECT_EQ(s->CarName(), "L08");
  EXPECT_FLOAT_EQ(s->EngineValue, 200.f);
  // Installing writes the store, updates the level field and applies the new value to the
  // controller at once: 200 * 0.8 * 1.2 = 192.
  s->InstallCarUpgradeLevel("engine", 5);
  EXPECT_EQ(PlayerPrefs::GetInt("car_L08_upgrade_engine_level_installed"), 5);
  EXPECT_EQ(s->EngineUpgradeLevel, 5);
  EXPECT_FLOAT_EQ(s->carControllerV3->maxspeed, 200.f * 0.8f * 1.2f);
}

TEST_F(CarStatsTest, WheelTuningDefaultsAndStoredValuesReachTheWheels) {
  CarStats* fresh = Car("Fresh", {}, "Player", 2, true);
  EXPECT_FLOAT_EQ(fresh->SuspensionDistance, 0.15f);
  EXPECT_FLOAT_EQ(fresh->Camber, 0.f);
  EXPECT_EQ(fresh->CurrentRimsId, 2);
  EXPECT_EQ(ShownRims(fresh), (std::vector<int>{2, 2}));
  // The two sets hold six rims in all, but every id is listed once.
  EXPECT_EQ(fresh->GetAvailableRimsIds(), (std::vector<int>{0, 1, 2}));

  fresh->SuspensionDistance = 0.25f;
  fresh->Camber = -3.f;
  fresh->CurrentRimsId = 1;
  fresh->SaveWheelsUpgrades();
  // Built under the same name, so it reads what was just saved. The default rims are again 2,
  // which means the visible rims 1 can come only from the store.
  CarStats* again = Car("Fresh", {}, "Player", 2, true);
  EXPECT_EQ(ShownRims(again), (std::vector<int>{1, 1}));
  for (auto* w : again->GetComponentsInChildren<WheelCollider>()) EXPECT_FLOAT_EQ(w->suspensionDistance, 0.25f);
  for (auto* w : again->GetComponentsInChildren<CarWheel>()) EXPECT_FLOAT_EQ(w->camber, -3.f);
}

TEST_F(CarStatsTest, InitialisationRunsOnceAndStoredFlagsReadAsGiven) {
  CarStats* s = Car("Once");
  // A marker value: a second initialisation would overwrite it with the computed maxspeed.
  s->carControllerV3->maxspeed = 1.f;
  Frames(2);  // start runs the initialisation again: nothing is re-applied
  EXPECT_FLOAT_EQ(s->carControllerV3->maxspeed, 1.f);

  // A car that offers no test drive reports it as taken; the stored flag matters once
  // TestDriveAvailable is set.
  EXPECT_TRUE(s->TestDriveWasTaken());  // no test drive offered
  s->TestDriveAvailable = true;
  EXPECT_FALSE(s->TestDriveWasTaken());
  PlayerPrefs::SetInt("Once_test_drive_was_taken", 1);
  EXPECT_TRUE(s->TestDriveWasTaken());
  s->IncrementAdsWatchedToUnlock();
  s->IncrementAdsWatchedToUnlock();
  // The count is stored under a key with the car's name and starts from 0 when nothing is stored.
  EXPECT_EQ(PlayerPrefs::GetInt("ads_count_watched_to_unlock_Once"), 2);
  EXPECT_TRUE(s->GetAvailableRimsIds().empty());
}

// A damaged or edited store: levels outside 0..10 and rims the car lacks are not taken as they stand.
TEST_F(CarStatsTest, StoredLevelsOutOfRangeAndUnknownRimsFallBackAndAreLogged) {
  struct Case {
    int stored, used;
  };
  // Out of range levels are moved to the nearest bound: 15 counts as 10 and gives 200, -3 counts
  // as 0 and gives 120. Both cases share one name because the second store overwrites the first.
  for (const Case& c : {Case{15, 10}, Case{-3, 0}}) {
    SCOPED_TRACE(c.stored);
    StoreLevels("Odd", c.stored, 0, 0, 0);
    CarStats* s = Car("Odd");
    EXPECT_EQ(s->EngineUpgradeLevel, c.used);
    EXPECT_FLOAT_EQ(s->EngineValue, CarStats::StatAtLevel(200.f, c.used));
  }
  EXPECT_TRUE(log.Contains("[CarStats] stored engine level 15 of Odd is outside 0..10; using 10"));
  // The rig has ids 0 to 2, so 7 matches none and the default 1 is used for both the field and the
  // visible rims.
  PlayerPrefs::SetInt("Rimmed_Rims", 7);
  CarStats* rimmed = Car("Rimmed", {}, "Player", 1, true);
  EXPECT_EQ(rimmed->CurrentRimsId, 1);
  EXPECT_EQ(ShownRims(rimmed), (std::vector<int>{1, 1}));
  EXPECT_TRUE(log.Contains("[CarStats] stored rims 7 of Rimmed do not exist"));
}

}  // namespace
