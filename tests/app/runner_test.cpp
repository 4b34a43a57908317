#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "app/crashgame/Runner.h"
#include "tests/app/InProcessRun.h"
#include "engine/core/GameObject.h"
#include "tests/support/TempDir.h"

namespace crashgame {
namespace {

Result RunWith(std::vector<std::string> args) {
  args.insert(args.begin(), "--headless");  // the same run on a desktop with a display
  return RunInProcess(args);
}

std::string WriteScript(const crash_test::TempDir& dir, const std::string& text) {
  std::string path = (dir.path() / "play.txt").string();
  std::ofstream(path) << text;
  return path;
}

TEST(Runner, PlaysASceneAndPrintsLog) {
  Result r = RunWith({"--memory-store", "--scene", "Demo", "--seconds", "2.5", "--seed", "3"});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("Log: [DemoSpinner] launch 1"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("t=2s"), std::string::npos) << r.out;
}

TEST(Runner, EngineInitialisersRunBeforeTheFirstScene) {
  ASSERT_EQ(RunWith({"--memory-store", "--seconds", "0.1"}).code, 0);
  EXPECT_NE(engine::GameObject::Find("Dispatcher"), nullptr);
  // With no scene named the game opens on build scene 0, the boot scene with its start-up sequencer.
  EXPECT_NE(engine::GameObject::Find("PluginInitializer"), nullptr);
}

TEST(Runner, StoreFileSurvivesRuns) {
  crash_test::TempDir dir;
  std::string store = (dir.path() / "prefs.sqlite").string();
  ASSERT_EQ(RunWith({"--store", store, "--scene", "Demo", "--seconds", "0.5"}).code, 0);
  // The engine keeps state per process; a second run in this process reopens the same file.
  Result second = RunWith({"--store", store, "--scene", "Demo", "--seconds", "0.5"});
  EXPECT_NE(second.out.find("launch 2"), std::string::npos) << second.out;
}

struct ScriptCase {
  const char* name;
  const char* script;
  int code;
  const char* errorPart;
};

void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

class RunnerScript : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(RunnerScript, ExitCodeAndMessage) {
  crash_test::TempDir dir;
  const ScriptCase& c = GetParam();
  Result r = RunWith({"--memory-store", "--scene", "Demo", "--seconds", "3", "--script", WriteScript(dir, c.script)});
  EXPECT_EQ(r.code, c.code) << r.out << r.err;
  EXPECT_NE(r.err.find(c.errorPart), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunnerScript,
    ::testing::Values(
        ScriptCase{"good", "# warm up\nat 0.5 key space\nat 1 hold Vertical 1\nat 2.1 expect-log t=2s\n"
                           "at 2.2 expect-scene Demo\n", 0, ""},
        ScriptCase{"bad_line", "at 1 key space\n\nat x key space\n", 1, "line 3: bad time"},
        ScriptCase{"unknown_command", "at 1 fly away\n", 1, "line 1: unknown command 'fly'"},
        ScriptCase{"missing_at", "key space\n", 1, "line 1: expected 'at"},
        ScriptCase{"missing_args", "at 1 hold\n", 1, "line 1: 'hold' needs 1"},
        ScriptCase{"failed_expectation", "at 1 expect-scene Garage\n", 1, "1 script line(s) failed"},
        ScriptCase{"log_not_seen", "at 1 expect-log never said\n", 1, "failed"},
        ScriptCase{"unknown_key", "at 1 key warp\n", 1, "failed"},
        ScriptCase{"after_the_end", "at 99 key space\n", 1, "not yet due"},
        ScriptCase{"comma_in_the_time", "at 1,5 key space\n", 1, "line 1: bad time '1,5'"},
        ScriptCase{"byte_order_mark", "\xEF\xBB\xBF" "at 0.5 key space\n", 0, ""},
        ScriptCase{"binary_line_quoted_and_cut",
                   "\x01\x02garbage\x1b[2J xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n", 1,
                   "got '\\x01\\x02garbage\\x1b[2J xxx"},
        ScriptCase{"value_with_comma", "at 1 hold Vertical 0,5\n", 1, "1 script line(s) failed"},
        // "until" retries until true and holds the later lines back by as long as it waited.
        ScriptCase{"until_holds_later_lines", "at 0.5 until 5 expect-log t=1s\nat 1.7 expect-log t=2s\n", 0, ""},
        ScriptCase{"until_gives_up", "at 0.5 until 1 expect-scene Garage\nat 0.6 key space\n", 1,
                   "1 script line(s) failed"},
        ScriptCase{"until_bad_wait", "at 0.5 until 0 expect-scene Demo\n", 1, "line 1: bad wait '0'"},
        ScriptCase{"until_no_command", "at 0.5 until 2\n", 1, "line 1: 'until' needs a command"}),
    [](const ::testing::TestParamInfo<ScriptCase>& p) { return std::string(p.param.name); });

TEST(Runner, UnknownSceneAndBadArguments) {
  Result r = RunWith({"--memory-store", "--scene", "Atlantis"});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("unknown scene 'Atlantis'"), std::string::npos);
  EXPECT_EQ(RunWith({"--fps", "0"}).code, 2);
  EXPECT_EQ(RunWith({"--seconds"}).code, 2);
  EXPECT_EQ(RunWith({"--bogus"}).code, 2);
}

TEST(Runner, RoomsTakesAHostAndAPort) {
  Options o;
  std::string error;
  ASSERT_TRUE(ParseOptions({"--rooms", "10.0.0.5:27015"}, &o, &error)) << error;
  EXPECT_EQ("10.0.0.5", o.roomsHost);
  EXPECT_EQ(27015, o.roomsPort);
  for (const char* bad : {"nohost", ":27015", "host:", "host:0", "host:70000", "host:12x"}) {
    Options b;
    EXPECT_FALSE(ParseOptions({"--rooms", bad}, &b, &error)) << bad;
    EXPECT_NE(error.find("--rooms"), std::string::npos) << bad;
  }
}

TEST(Runner, RealtimeKeepsHeadlessFramesToTheClock) {
  const auto start = std::chrono::steady_clock::now();
  Result r = RunWith({"--memory-store", "--scene", "Demo", "--seconds", "0.5", "--realtime"});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(450));
}

TEST(Runner, ListsScenesWithBuildIndex) {
  Result r = RunWith({"--list-scenes"});
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.out.find("0 Boot\n"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace crashgame
