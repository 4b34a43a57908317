// The walk-in garages played from their scripts: walking up to cars, getting in (which stores
// "FirstLaunch" 0 and opens the next scene of the build), the exits, and the customisation garage's
// level-gated upgrade bought once.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Loop.h"
#include "engine/core/PlayScript.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/services/EngineAnalytics.h"
#include "engine/services/GameServices.h"
#include "engine/ui/Button.h"
#include "game/garage/walkin/AnimatedNosButton.h"
#include "game/garage/walkin/GarageController.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/gamemode/RCCGameController.h"
#include "game/profile/oddscripts/GameData.h"
#include "tests/scenes/ScenePlayTest.h"

namespace {

bool GotIn() {
  auto sent = engine::EngineAnalytics::Sent();
  // The default of 1 makes a missing key count as not having got in. The event must have been sent
  // exactly once, so a double entry fails too.
  return engine::PlayerPrefs::GetInt("FirstLaunch", 1) == 0 &&
         std::count(sent.begin(), sent.end(), "player entered the car") == 1;
}

struct Play {
  const char* scene;
  const char* endsIn;
  bool getsIn;
  float money;
  // A nullptr in the table makes an empty function, which the test skips.
  std::function<void()> check;
};
// Found by googletest through the argument's namespace, so a failing row prints its scene name
// instead of the bytes of the struct.
void PrintTo(const Play& p, std::ostream* os) { *os << p.scene; }

void EngineUpgradeBoughtOnce() {
  // A second purchase at the same price would leave 0, so the balance shows that it was paid once.
  EXPECT_FLOAT_EQ(GameData::Money(), 500.f) << "1000 less the one 500 paid";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("car_KNIGHT_upgrade_engine_level_installed"), 2);
}

// Scene names differ by case alone here: "Garage" and "garage" are two different scenes, so the
// spelling in each row matters.
const Play kPlays[] = {
    {"garage 1", "Garage", true, 0.f, nullptr},
    {"angar 1", "garage", true, 0.f, nullptr},
    {"garage", "angar 1", false, 0.f, nullptr},
    {"angar", "menu", true, 0.f, [] {
       GarageControllerCustom* custom = GarageControllerCustom::Instance();
       ASSERT_NE(custom, nullptr);
       EXPECT_EQ(custom->currCar->name(), "KNIGHT") << "no stored car name: the first of the stand";
     }},
    {"menu", "Garage", false, 1000.f, EngineUpgradeBoughtOnce},
};

class WalkInPlays : public scenes::test::ScenePlayTest, public ::testing::WithParamInterface<Play> {};

TEST_P(WalkInPlays, ScriptPassesAndEndsInTheNextGarage) {
  const Play& p = GetParam();
  engine::PlayScript script;
  std::string why;
  ASSERT_TRUE(script.LoadFile(std::string(CRASHGAME_SOURCE_DIR) + "/scenes/walkin/plays/" + p.scene + ".play", &why))
      << why;
  ASSERT_TRUE(engine::SceneManager::LoadScene(p.scene));
  Frames(1);
  // Set after the scene has run a frame and before the script's first line, so the script begins
  // with exactly the row's money.
  GameData::SetMoney(p.money);
  PlayToQuit(script, 20.f);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), p.endsIn);
  EXPECT_EQ(GotIn(), p.getsIn);
  if (p.check) p.check();
}

// Googletest allows only letters, digits and underscores in these names, and they must be unique:
// "garage 1" becomes "garage_1", which stays apart from "garage".
INSTANTIATE_TEST_SUITE_P(Shipped, WalkInPlays, ::testing::ValuesIn(kPlays), [](const auto& row) {
  std::string name = row.param.scene;
  std::replace(name.begin(), name.end(), ' ', '_');
  return name;
});

// Without adverts the stats window's quick test goes straight on; with them the window has no such button.
class WalkInQuickTest : public scenes::test::ScenePlayTest {
 protected:
  void TearDown() override {
    // The switches are static, so without this reset ShowAds would stay off for the tests that
    // follow.
    engine::RemoteSwitches::ResetForTests();
    ScenePlayTest::TearDown();
  }
};

TEST_F(WalkInQuickTest, WithoutAdvertsTheQuickTestOpensTheNextScene) {
  // Must come before the scene loads, since the setting decides whether the stats window has the
  // button at all.
  engine::RemoteSwitches::SetBool("ShowAds", false);
  ASSERT_TRUE(engine::SceneManager::LoadScene("garage 1"));
  Frames(1);
  GarageController* garage = GarageController::Instance();
  ASSERT_NE(garage, nullptr);
  engine::Transform* quick = garage->CarStatsWindow->transform()->Find("QuickTest");
  ASSERT_NE(quick, nullptr);
  // Invokes the handler directly, so the window need not be open or the button reachable by a
  // click.
  quick->GetComponent<engine::Button>()->onClick.Invoke();
  ASSERT_TRUE(engine::Loop::RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "Garage"; }, 5.f));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("FirstLaunch", 1), 1) << "nobody got into a car";
}

// The arena level's nitro button follows the car its spawner placed.
class NitroButtonInLevel : public scenes::test::ScenePlayTest {};

TEST_F(NitroButtonInLevel, ArenaNitroGaugeFollowsTheSpawnedCar) {
  ASSERT_TRUE(engine::SceneManager::LoadScene("DerbyEmpty"));
  Frames(2);
  ASSERT_NE(RCCGameController::Instance(), nullptr);
  CarPhysicsController* car = RCCGameController::Instance()->GetCurrCarControllerV3();
  ASSERT_NE(car, nullptr);
  // The true includes inactive objects, which is needed because the button is still off at this
  // point.
  auto buttons = engine::FindObjectsOfType<AnimatedNosButton>(true);
  ASSERT_EQ(buttons.size(), 1u);
  // The driving controls come on with the round.
  ASSERT_TRUE(engine::Loop::RunUntil([&] { return buttons[0]->gameObject()->activeInHierarchy(); }, 10.f));
  Frames(1);
  EXPECT_EQ(buttons[0]->_playerCarController.get(), car);
  car->NoSFull = 100;
  // The plain ratio 52.5 / 100 = 0.525 would miss 0.5 by 0.025, more than the 0.02 allowed, so the
  // check expects a fill below the bare ratio.
  car->NoS = 52.5f;
  Frames(1);
  EXPECT_NEAR(buttons[0]->NoSFILLImage->fillAmount(), 0.5f, 0.02f);
}

}  // namespace
