// The online menu's play scripts, run as the runner runs them, against the in-process room server.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Loop.h"
#include "engine/core/PlayScript.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/net/RoomService.h"
#include "game/multiplayer/MultiplayerPartyController.h"
#include "scenes/AllScenes.h"
#include "tests/support/EngineTest.h"

namespace {

// One case of the suite: the play script to run and the scene that must be active when it is done.
struct OnlinePlay {
  const char* script;
  const char* endScene;
};
// GoogleTest finds this through the namespace of the argument. Without it a case would be printed
// as raw bytes instead of its script name.
void PrintTo(const OnlinePlay& p, std::ostream* os) { *os << p.script; }

class OnlinePlays : public engine::test::EngineTest, public ::testing::WithParamInterface<OnlinePlay> {
 protected:
  void TearDown() override {
    MultiplayerPartyController::SetMode(MultiplayerPartyController::GameMode::SinglePlayer);
    EngineTest::TearDown();
    engine::net::RoomService::ResetForTests();
  }
};

TEST_P(OnlinePlays, ScriptPassesAndEndsOnTheRoomsMap) {
  scenes::RegisterAll();
  engine::net::RoomService::ResetForTests();
  // The command returns an empty string when the text is in the log and the reason for the failure
  // otherwise. Everything after the command name is one text to look for, spaces included.
  engine::PlayScript::RegisterCommand("expect-log", 1, [this](const engine::PlayScript::Line& l) -> std::string {
    return log.Contains(l.rest) ? std::string() : "no log line contains '" + l.rest + "'";
  });
  engine::PlayScript script;
  std::string why;
  ASSERT_TRUE(script.LoadFile(std::string(CRASHGAME_SOURCE_DIR) + "/scenes/online/plays/" + GetParam().script, &why)) << why;
  ASSERT_TRUE(engine::SceneManager::LoadScene("OnlineMenu"));
  // 60 * 30 steps of 1/60 s allow 30 s of game time, so a script that gets stuck fails the check
  // below instead of hanging the run.
  for (int frame = 0; frame < 60 * 30 && !script.finished(); ++frame) {
    engine::PlayScript::BeginFrame();
    // Commands that are due run before the step, so the frame already sees what they did.
    script.RunDue(engine::Time::realtimeSinceStartup());
    engine::Loop::StepFrame(1.f / 60.f);
  }
  EXPECT_TRUE(script.finished());
  EXPECT_EQ(0, script.failures());
  EXPECT_EQ(GetParam().endScene, engine::SceneManager::GetActiveScene().name());
}

INSTANTIATE_TEST_SUITE_P(Online, OnlinePlays,
                         ::testing::Values(OnlinePlay{"OnlineMenu.play", "FreeRideCity"},
                                           OnlinePlay{"OnlineDerby.play", "DerbyArena"}),
                         [](const ::testing::TestParamInfo<OnlinePlay>& p) {
                           // Test names may not contain a dot, so the name is cut at the first
                           // one: OnlineMenu.play becomes OnlineMenu.
                           std::string s = p.param.script;
                           return s.substr(0, s.find('.'));
                         });

}  // namespace
