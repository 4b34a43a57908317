// The profile and the run's session flags last the whole run: a scene load in the middle of a run
// leaves them in place, and the profile keeps submitting achievements from the next scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/crashgame/Runner.h"
#include "engine/core/PlayScript.h"
#include "engine/services/GameServices.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/profile/oddscripts/SessionData.h"
#include "tests/support/TempDir.h"

namespace crashgame {
namespace {

TEST(RunnerProfile, ProfileSessionFlagsAndAchievementsCarryOverASceneLoad) {
  using Line = engine::PlayScript::Line;
  // Script commands that reach the profile as a screen of the game would.
  engine::PlayScript::RegisterCommand("test-money", 1, [](const Line& l) -> std::string {
    GameData::SetMoney(std::stof(l.rest));
    return GameData::Save(false) ? "" : "not saved";
  });
  engine::PlayScript::RegisterCommand("test-exp", 1, [](const Line& l) -> std::string {
    GameData::SetTotalExp(std::stof(l.rest));
    return "";
  });
  engine::PlayScript::RegisterCommand("test-mission", 1, [](const Line& l) -> std::string {
    if (!SessionData::Instance) return "no session";
    SessionData::Instance->Mission2Start = std::stoi(l.rest);
    SessionData::Instance->StartMission = true;
    return "";
  });
  engine::PlayScript::RegisterCommand("test-expect-session", 1, [](const Line& l) -> std::string {
    SessionData* s = SessionData::Instance.get();
    if (!s) return "no session";
    return s->StartMission && s->Mission2Start == std::stoi(l.rest) ? "" : "session flags lost";
  });
  crash_test::TempDir dir;
  const std::string script = (dir.path() / "play.txt").string();
  // Through a ramp-jump level, whose scene brings the profile when opened on its own.
  std::ofstream(script) << "at 0.5 test-money 250\n"
                           "at 0.5 test-mission 4\n"
                           "at 1 load RampJump1\n"
                           "at 1.5 load Demo\n"
                           "at 2 expect-scene Demo\n"
                           "at 2 test-expect-session 4\n"
                           "at 2.5 test-exp 2001\n";
  Options o;
  std::string error;
  ASSERT_TRUE(ParseOptions({"--headless", "--memory-store", "--seconds", "3", "--script", script}, &o, &error))
      << error;
  std::ostringstream out, err;
  ASSERT_EQ(crashgame::Run(o, out, err), 0) << err.str() << out.str();

  ASSERT_TRUE(GameData::Instance);
  EXPECT_EQ(GameData::Money(), 250.f);
  const auto& submitted = engine::Achievements::Submitted();
  EXPECT_NE(std::find(submitted.begin(), submitted.end(), "FirstSteps"), submitted.end());
  EXPECT_NE(out.str().find("[GameData].SubmitLevelAchieve() lastlevel >= 2"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace crashgame
