// A ramp jump played by the runner, then the same map opened again on the same store file: the
// profile money and the map's bests are still there.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/app/HeadlessRun.h"
#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "game/crashtests/rampjump/RampJumpGameController.h"
#include "engine/ui/Text.h"
#include "game/profile/oddscripts/GameData.h"
#include "tests/support/TempDir.h"

namespace crashgame {
namespace {

using test::RunHeadless;

TEST(RampJumpRerun, TheSameStoreKeepsTheMoneyAndTheBests) {
  crash_test::TempDir dir;
  const std::string store = (dir.path() / "prefs.sqlite").string();
  const std::string play = std::string(CRASHGAME_SOURCE_DIR) + "/scenes/rampjump/plays/RampJump1.play";
  std::string err;
  ASSERT_EQ(RunHeadless({"--store", store, "--scene", "RampJump1", "--seed", "12345", "--fps", "60", "--seconds", "43",
                         "--script", play},
                        &err),
            0)
      << err;
  const float paid = GameData::Money();
  ASSERT_GT(paid, 0.f);
  ASSERT_TRUE(RampJumpGameController::Instance);
  const std::string jump = engine::text::FormatNumber(RampJumpGameController::Instance->distance, "0");
  const std::string launch = engine::text::FormatNumber(RampJumpGameController::Instance->launchSpeed, "0");

  // Forget the profile in memory: the second run must read it back from the file.
  GameData::savedValues = SavedValues{};
  ASSERT_EQ(RunHeadless({"--store", store, "--scene", "RampJump1", "--seconds", "1"}, &err), 0) << err;
  EXPECT_FLOAT_EQ(GameData::Money(), paid);
  // The start screen of the map still standing after the run shows the first run's bests.
  auto shown = [](const char* path) {
    engine::GameObject* g = engine::GameObject::Find(path);
    return g ? g->GetComponent<engine::Text>()->text() : std::string("<missing>");
  };
  EXPECT_EQ(shown("Canvas/StartGamePanel/BestJump"), jump);
  EXPECT_EQ(shown("Canvas/StartGamePanel/BestLaunch"), launch);
}

}  // namespace
}  // namespace crashgame
