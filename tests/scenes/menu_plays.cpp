// The arena menu's play scripts from "1_Select" (each seeds the shop coins it spends), and what each
// leaves in the store and in the level it loads.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Loop.h"
#include "engine/core/PlayScript.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/Device.h"
#include "engine/services/AnalyticsSdk.h"
#include "engine/services/InAppReview.h"
#include "engine/services/LocalNotifications.h"
#include "game/modes/DerbyManager.h"
#include "game/services/AdsManager.h"
#include "game/services/StoreLinks.h"
#include "game/vehicle/disassemblecars/DisassembleManager.h"
#include "game/vehicle/gamemode/RCCGameController.h"
#include "scenes/AllScenes.h"
#include "scenes/services/ServiceObjects.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::PlayerPrefs;

int Coins() { return PlayerPrefs::GetInt("shopcurrency", 0); }

// The car the arena level spawned for the player, by its model's name.
std::string SpawnedCar() {
  RCCGameController* spawner = RCCGameController::Instance();
  return spawner && spawner->currCar ? spawner->currCar->name() : "<none>";
}

// Reads "_ColorPaint" from the body material of the spawned car, so a check sees the paint that
// reached the car and not just the stored skin index. A missing spawner, car, component or
// material gives a default-constructed colour.
engine::Color SpawnedPaint() {
  RCCGameController* spawner = RCCGameController::Instance();
  auto* dm = spawner && spawner->currCar ? spawner->currCar->GetComponent<DisassembleManager>() : nullptr;
  return dm && dm->BodyProgDamageMaterial ? dm->BodyProgDamageMaterial->GetColor("_ColorPaint") : engine::Color{};
}

// One row of the table: the script's file name in the menu's plays folder, the scene that must be
// active when the script ends, and the checks run after that in the same test body.
struct MenuPlay {
  const char* script;
  const char* endScene;
  std::function<void()> check;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the script name for the
// parameter instead of its raw bytes.
void PrintTo(const MenuPlay& p, std::ostream* os) { *os << p.script; }

// Script names must stay distinct up to their first dot, because that part becomes the test's
// name.
const MenuPlay kPlays[] = {
    {"1_Select.play", "1_Select",
     [] {
       EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "Racer");
       // The -1 default tells a key that was never written from a stored 0; here a missing key
       // must fail, not pass as car 0.
       EXPECT_EQ(PlayerPrefs::GetInt("CurrentCar", -1), 0) << "browsing locked cars leaves the open one selected";
       EXPECT_EQ(PlayerPrefs::GetInt("CurrentColor", -1), 1) << "the stand's colour";
     }},
    {"ShopBuyCar.play", "ArenaQuarry",
     [] {
       EXPECT_EQ(Coins(), 500) << "paid once";
       EXPECT_EQ(PlayerPrefs::GetInt("CurrentCar", -1), 1);
       EXPECT_EQ(PlayerPrefs::GetInt("ShopCar_L06", 0), 1);
       EXPECT_EQ(SpawnedCar(), "L06");
       // A failed ASSERT returns from this lambda only: the checks below it are skipped, and the
       // test body carries on.
       ASSERT_TRUE(DerbyManager::Instance()) << "a derby level";
       EXPECT_EQ(PlayerPrefs::GetInt("IsDerby", -1), 1);
       EXPECT_FALSE(PlayerPrefs::HasKey("PlayerCar")) << "the arena front end keeps to its own selection";
     }},
    {"ShopSkin.play", "ArenaQuarry",
     [] {
       EXPECT_EQ(Coins(), 500);
       EXPECT_EQ(PlayerPrefs::GetInt("Car0_Skin", -1), 1);
       EXPECT_EQ(PlayerPrefs::GetInt("TotalSkins0", -1), 2);
       EXPECT_EQ(SpawnedCar(), "L04");
       const engine::Color paint = SpawnedPaint();
       EXPECT_NEAR(paint.r, 0.95f, 1e-4f) << "skin 1's white paint";
       EXPECT_NEAR(paint.b, 0.95f, 1e-4f);
     }},
    {"ShopVideos.play", "1_Select",
     [] {
       EXPECT_EQ(PlayerPrefs::GetInt("CurrentCar", -1), 4);
       EXPECT_EQ(PlayerPrefs::GetInt("ShopCar_L4x4", 0), 1);
       // 0 must have been stored: had the counter never been written, the default would give -1.
       EXPECT_EQ(PlayerPrefs::GetInt("ShopCar_L4x4_AdsLeft", -1), 0);
       EXPECT_EQ(Coins(), 0) << "videos cost no coins";
     }},
    {"ShopLootBox.play", "1_Select",
     [] {
       EXPECT_EQ(Coins(), 500) << "the first box charged once; the second could not be paid";
       EXPECT_EQ(PlayerPrefs::GetInt("LootboxOpened", -1), 1);
       EXPECT_EQ(PlayerPrefs::GetInt("ShopCar_Golf", 0), 1);
       EXPECT_EQ(PlayerPrefs::GetInt("CurrentCar", -1), 5);
     }},
    {"MenuChallenge.play", "Track_1_2",
     [] { EXPECT_EQ(PlayerPrefs::GetInt("CurrentChallenge", -1), 0) << "the locked third tile opened nothing"; }},
    {"MenuFallCars.play", "zEditor2", [] { EXPECT_EQ(PlayerPrefs::GetString("SceneName"), "zEditor2"); }},
    {"MenuServices.play", "1_Select",
     [] {
       EXPECT_EQ(Coins(), 500) << "the channel reward, paid once";
       EXPECT_EQ(PlayerPrefs::GetInt("Reward_Tg_url", 0), 1);
       EXPECT_EQ(engine::InAppReview::ReviewsShown(), 1);
       // The whole list is compared, so order and repeats count: the channel is opened twice, then
       // the store page, while the coins above show a single payment.
       EXPECT_EQ(engine::AppInfo::openedUrls(),
                 (std::vector<std::string>{"https://t.me/crashgame", "https://t.me/crashgame",
                                           StoreLinks::AppDetailsUrl(engine::AppInfo::identifier())}));
       bool reminder = false;
       for (const auto& p : engine::LocalNotifications::Pending()) {
         // Other pending notices are allowed; one entry must match both the id and the text.
         reminder |= p.notification.id == 100000 && p.notification.body == "Your car is waiting for you!";
       }
       EXPECT_TRUE(reminder) << "the menu's daily reminder";
     }},
};

class MenuPlays : public engine::test::EngineTest, public ::testing::WithParamInterface<MenuPlay> {
 protected:
  // These services keep static state that outlives a test, so each play starts by clearing it;
  // otherwise one play's reviews or pending notices could be counted in the next.
  void SetUp() override {
    EngineTest::SetUp();
    AdsManager::ResetForTests();
    engine::AnalyticsSdk::ResetForTests();
    engine::InAppReview::ResetForTests();
    engine::LocalNotifications::ResetForTests();
  }
};

// Loads the script, puts up the services and the menu, steps frames until the script ends, then
// checks its failures, the final scene and the row's own expectations.
TEST_P(MenuPlays, ScriptPassesAndLeavesItsPurchase) {
  const MenuPlay& play = GetParam();
  scenes::RegisterAll();
  // Lets a script assert on this fixture's log: the rest of the line is the text to look for, an
  // empty result means it was found, and anything else is the failure message. The lambda holds
  // this test's pointer, so each test registers its own.
  engine::PlayScript::RegisterCommand("expect-log", 1, [this](const engine::PlayScript::Line& l) -> std::string {
    return log.Contains(l.rest) ? std::string() : "no log line contains '" + l.rest + "'";
  });
  engine::PlayScript script;
  std::string why;
  ASSERT_TRUE(script.LoadFile(std::string(CRASHGAME_SOURCE_DIR) + "/scenes/menu/plays/" + play.script, &why)) << why;
  scenes::services::AddServiceObjects();
  ASSERT_TRUE(engine::SceneManager::LoadScene("1_Select"));
  // The cap is 3600 steps of 1/60 s, or 60 simulated seconds, so a script that never ends cannot
  // hang the run. In each step the due commands run before the frame that acts on them.
  for (int frame = 0; frame < 60 * 60 && !script.finished() && !script.quitRequested(); ++frame) {
    engine::PlayScript::BeginFrame();
    script.RunDue(engine::Time::realtimeSinceStartup());
    engine::Loop::StepFrame(1.f / 60.f);
  }
  // The loop also ends at its frame cap; this tells a script that ran out of time from one that
  // completed or quit.
  EXPECT_TRUE(script.finished() || script.quitRequested());
  EXPECT_EQ(0, script.failures());
  // Repeats the logged errors as test failures, so the report says which command failed and not
  // only how many did.
  if (script.failures() > 0) {
    for (const auto& e : log.entries()) {
      if (e.type == engine::LogType::Error) ADD_FAILURE() << e.message;
    }
  }
  EXPECT_EQ(play.endScene, engine::SceneManager::GetActiveScene().name());
  // Runs while the final scene is still loaded, since some checks look at the spawned car and the
  // level's objects.
  play.check();
}

// Test names may hold only letters, digits and underscores, so the name is cut at the dot:
// "ShopBuyCar.play" gives "ShopBuyCar", and "1_Select.play" is cut to "1_Select" and then mapped
// to "Select".
INSTANTIATE_TEST_SUITE_P(Menu, MenuPlays, ::testing::ValuesIn(kPlays), [](const ::testing::TestParamInfo<MenuPlay>& p) {
  std::string s = p.param.script;
  s = s.substr(0, s.find('.'));
  return s == "1_Select" ? std::string("Select") : s;
});

}  // namespace
