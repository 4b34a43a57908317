// Runner options are read strictly: a number is a plain number inside its range, an option that needs a
// value gets a real one, and options that only work together come together. Anything else is refused
// with a message that names it (outside text quoted, escaped and cut) and exit code 2.
#include <gtest/gtest.h>

#include "app/crashgame/Runner.h"
#include "tests/support/TempDir.h"

namespace crashgame {
namespace {

struct OptionCase {
  const char* name;
  std::vector<std::string> args;
  const char* error;  // empty: accepted
};

void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.name; }

class RunnerOptions : public ::testing::TestWithParam<OptionCase> {};

TEST_P(RunnerOptions, AcceptedOrRefusedWithAMessage) {
  const OptionCase& c = GetParam();
  Options o;
  std::string error;
  const bool ok = ParseOptions(c.args, &o, &error);
  if (std::string(c.error).empty()) {
    EXPECT_TRUE(ok) << error;
  } else {
    EXPECT_FALSE(ok);
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunnerOptions,
    ::testing::Values(
        OptionCase{"seconds_plain", {"--seconds", "1.5"}, ""},
        OptionCase{"seconds_exponent", {"--seconds", "1e3"}, ""},
        OptionCase{"seconds_huge", {"--seconds", "1e30"}, "bad --seconds '1e30' (a number from 0 to 1e+06)"},
        OptionCase{"seconds_comma", {"--seconds", "1,5"}, "bad --seconds '1,5'"},
        OptionCase{"seconds_infinite", {"--seconds", "inf"}, "bad --seconds 'inf'"},
        OptionCase{"seconds_not_a_number", {"--seconds", "nan"}, "bad --seconds"},
        OptionCase{"seconds_negative", {"--seconds", "-1"}, "bad --seconds"},
        OptionCase{"seconds_padded", {"--seconds", " 2"}, "bad --seconds ' 2'"},
        OptionCase{"fps_huge", {"--fps", "1e30"}, "bad --fps '1e30' (a number from 1 to 1000)"},
        OptionCase{"fps_zero", {"--fps", "0"}, "bad --fps"},
        OptionCase{"fps_plain", {"--fps", "30"}, ""},
        OptionCase{"seed_trailing", {"--seed", "12abc"}, "bad --seed '12abc'"},
        OptionCase{"seed_too_big", {"--seed", "99999999999"}, "bad --seed"},
        OptionCase{"seed_negative", {"--seed", "-7"}, ""},
        OptionCase{"size_padded", {"--size", "1280x720 "}, "bad --size"},
        OptionCase{"scene_empty", {"--scene", ""}, "--scene needs a value"},
        OptionCase{"store_empty", {"--store", ""}, "--store needs a value"},
        OptionCase{"at_without_screenshot", {"--at", "3"}, "--at needs --screenshot FILE"},
        OptionCase{"at_with_screenshot", {"--screenshot", "a.png", "--at", "3"}, ""},
        OptionCase{"unknown_binary", {"--bogus\x01\xff"}, "unknown argument '--bogus\\x01\\xff'"},
        OptionCase{"unknown_long", {std::string(500, 'x')}, "xxx'..."}),
    [](const ::testing::TestParamInfo<OptionCase>& p) { return std::string(p.param.name); });

TEST(RunnerOptionsRun, AScriptThatIsADirectoryIsRefused) {
  crash_test::TempDir dir;
  Options o;
  std::string error;
  EXPECT_FALSE(ParseOptions({"--script", dir.path().string()}, &o, &error));
  EXPECT_NE(error.find("is a directory, not a play script"), std::string::npos) << error;
}

TEST(RunnerOptionsRun, BadOptionsExitWithTwo) {
  for (std::vector<std::string> args : {std::vector<std::string>{"--seconds", "1e30"}, {"--scene", ""}, {"--at", "1"}}) {
    std::vector<char*> argv = {const_cast<char*>("crashgame")};
    for (auto& a : args) argv.push_back(a.data());
    testing::internal::CaptureStderr();
    const int code = RunMain(static_cast<int>(argv.size()), argv.data());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 2) << args[0];
    EXPECT_NE(err.find("crashgame: "), std::string::npos) << err;
  }
}

}  // namespace
}  // namespace crashgame
