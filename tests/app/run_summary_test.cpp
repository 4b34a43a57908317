// A headless run says what happened: the summary of the panel it ended on, and as much of the engine
// log as asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/crashgame/Runner.h"
#include "tests/app/InProcessRun.h"
#include "engine/core/Loop.h"
#include "tests/support/TempDir.h"

namespace crashgame {
namespace {

Result RunWith(const std::vector<std::string>& args) {
  engine::Loop::Reset();  // the run's clock starts at zero, as in a fresh process
  Result r = RunInProcess(args);
  engine::Loop::Reset();
  return r;
}

TEST(RunSummary, AHeadlessCrashTestEndsOnTheSummaryOfItsEndPanel) {
  Result r = RunWith({"--headless", "--scene", "WallCrashTest", "--play", "--memory-store", "--seed", "12345",
                      "--seconds", "120", "--quiet"});
  ASSERT_EQ(r.code, 0) << r.err;
  // Only the summary: the engine log is off. The deformation and survival figures are drawn at random.
  EXPECT_EQ(r.out.rfind(
                "summary: WallCrashTest: impact speed 142km/h, result 142/200km/h, rating good, stars 2/3, best 141/200km/h\n"
                "end panel: good | result: 142/200km/h | best: 141/200km/h | crash speed: 142km/h | car deformation: ",
                0),
            0u)
      << r.out;
  EXPECT_NE(r.out.find("% | chance to survive: "), std::string::npos) << r.out;
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 2) << r.out;
}

TEST(RunSummary, NoSummaryWhereTheRunEndsOnNoPanel) {
  Result r = RunWith({"--headless", "--scene", "WallCrashTest", "--memory-store", "--seconds", "1", "--quiet"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "");
}

TEST(RunSummary, PlayWithoutAShippedScriptSaysSoAndPlays) {
  Result r = RunWith({"--headless", "--scene", "Demo", "--play", "--memory-store", "--seconds", "0.5"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("'Demo' ships no play script"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("launch 1"), std::string::npos) << r.out;
}

struct LevelCase {
  const char* name;
  std::vector<std::string> option;
  bool logLines, errorLines;
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

class LogLevels : public ::testing::TestWithParam<LevelCase> {};

// The demo logs its launch at the lowest level; a failed script line logs an error.
TEST_P(LogLevels, ShowTheEngineLogFromTheirLevelUp) {
  crash_test::TempDir dir;
  std::string script = dir.File("play.txt");
  std::ofstream(script) << "at 0.2 expect-scene Nowhere\n";
  std::vector<std::string> args = {"--headless", "--scene", "Demo", "--memory-store", "--seconds", "0.5", "--script", script};
  args.insert(args.end(), GetParam().option.begin(), GetParam().option.end());
  Result r = RunWith(args);
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("1 script line(s) failed"), std::string::npos) << r.err;  // said whatever the level
  EXPECT_EQ(r.out.find("Log: [DemoSpinner] launch 1") != std::string::npos, GetParam().logLines) << r.out;
  EXPECT_EQ(r.out.find("Error: ") != std::string::npos, GetParam().errorLines) << r.out;
}

INSTANTIATE_TEST_SUITE_P(Options, LogLevels,
                         ::testing::Values(LevelCase{"Default", {}, true, true},
                                           LevelCase{"Log", {"--log-level", "log"}, true, true},
                                           LevelCase{"Warning", {"--log-level", "warning"}, false, true},
                                           LevelCase{"Error", {"--log-level", "error"}, false, true},
                                           LevelCase{"Quiet", {"--quiet"}, false, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(LogLevel, RanksLinesByTheirType) {
  using engine::LogType;
  EXPECT_TRUE(Shows(LogLevel::Log, LogType::Log));
  EXPECT_FALSE(Shows(LogLevel::Warning, LogType::Log));
  EXPECT_TRUE(Shows(LogLevel::Warning, LogType::Warning));
  EXPECT_FALSE(Shows(LogLevel::Error, LogType::Warning));
  for (LogType t : {LogType::Error, LogType::Assert, LogType::Exception}) EXPECT_TRUE(Shows(LogLevel::Error, t));
  for (LogType t : {LogType::Log, LogType::Warning, LogType::Error, LogType::Exception}) EXPECT_FALSE(Shows(LogLevel::None, t));
  LogLevel l;
  EXPECT_FALSE(ParseLogLevel("loud", &l));
  EXPECT_EQ(RunWith({"--log-level", "loud"}).code, 2);
}

}  // namespace
}  // namespace crashgame
