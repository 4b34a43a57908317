// The play scripts shipped with the crash-test scenes, run the way the runner runs them.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Loop.h"
#include "engine/core/PlayScript.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "scenes/AllScenes.h"
#include "tests/support/EngineTest.h"

namespace {

// The path is fixed when the test is built, so scripts are found whatever directory the test is
// started from.
std::string RepoRoot() { return CRASHGAME_SOURCE_DIR; }

// The parameter is a scene name and also the file name of its script, so the two must stay the
// same.
class CrashTestScripts : public engine::test::EngineTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CrashTestScripts, ScriptPassesAndCountsOneFinishedLevel) {
  scenes::RegisterAll();
  // As the runner has it: expectations on everything logged so far.
  engine::PlayScript::RegisterCommand("expect-log", 1, [this](const engine::PlayScript::Line& l) -> std::string {
    // An empty string means that the command passed; any other text is the reason for the failure.
    return log.Contains(l.rest) ? std::string() : "no log line contains '" + l.rest + "'";
  });
  std::string scene = GetParam();
  engine::PlayScript script;
  std::string why;
  ASSERT_TRUE(script.LoadFile(RepoRoot() + "/scenes/crashtests/plays/" + scene + ".play", &why)) << why;
  ASSERT_TRUE(engine::SceneManager::LoadScene(scene));
  // At most 60 * 70 = 4200 steps of 1/60 s, or 70 seconds of game time.
  for (int frame = 0; frame < 60 * 70 && !script.finished() && !script.quitRequested(); ++frame) {
    engine::PlayScript::BeginFrame();
    // Due commands run before the step, so their input is in place for the frame that follows.
    script.RunDue(engine::Time::realtimeSinceStartup());
    engine::Loop::StepFrame(1.f / 60.f);
  }
  // The loop also ends on a quit request or at the frame limit, so finishing is checked
  // separately.
  EXPECT_TRUE(script.finished());
  EXPECT_EQ(script.failures(), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SessionLevelsCompleted"), 1);
}

INSTANTIATE_TEST_SUITE_P(Shipped, CrashTestScripts,
                         ::testing::Values("ManekenChoice", "WallCrashTest", "ManyWallsCrashTest", "GlassWallCrashTest",
                                           "HeadOnCarCrashTest", "RampCrashTest", "SideImpactCrashTest",
                                           "HeadOnCrashTest", "SideImpact2CarsCrashTest"));

}  // namespace
