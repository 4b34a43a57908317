// A play script's "seed" line restarts the game's random stream, so what follows replays the same
// whatever the run drew before it; a value that is not a whole number fails the line and leaves the
// stream alone.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/PlayScript.h"
#include "engine/core/math/Random.h"

namespace {

using engine::PlayScript;
using engine::Random;
using engine::Rng;

struct SeedCase {
  const char* name;
  const char* value;
  bool accepted;
  int seed;  // the stream it restarts, when accepted
};

void PrintTo(const SeedCase& c, std::ostream* os) { *os << c.name; }

class PlayScriptSeed : public ::testing::TestWithParam<SeedCase> {
 protected:
  void SetUp() override { engine::Debug::ResetForTests(); }
  void TearDown() override { engine::Debug::ResetForTests(); }
};

TEST_P(PlayScriptSeed, RestartsTheStreamOrFailsTheLine) {
  const SeedCase& c = GetParam();
  Random::InitState(99);
  for (int i = 0; i < 5; ++i) Random::value();  // what the run drew before the line
  const Rng::State before = Random::state();

  engine::LogCapture log;
  PlayScript script;
  std::string why;
  ASSERT_TRUE(script.Parse(std::string("at 1 seed ") + c.value + "\n", &why)) << why;
  script.RunDue(1.0);
  ASSERT_TRUE(script.finished());

  EXPECT_EQ(script.failures(), c.accepted ? 0 : 1);
  if (c.accepted) {
    Rng fresh(static_cast<std::uint32_t>(c.seed));
    EXPECT_EQ(Random::state(), fresh.state());
    EXPECT_EQ(Random::value(), fresh.value()) << "the draws after it are those of a run started with that seed";
  } else {
    EXPECT_EQ(Random::state(), before);
    EXPECT_TRUE(log.Contains("bad seed")) << "the log says what was wrong";
  }
}

INSTANTIATE_TEST_SUITE_P(Values, PlayScriptSeed,
                         ::testing::Values(SeedCase{"whole", "5", true, 5}, SeedCase{"negative", "-3", true, -3},
                                           SeedCase{"fraction", "1.5", false, 0}, SeedCase{"word", "five", false, 0},
                                           SeedCase{"beyond_32_bits", "4294967296", false, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
