// A run ended from outside (Ctrl-C, a closed terminal, a polite kill) stops at the next frame and
// saves the store as a normal end does; a second signal ends the process at once.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "app/crashgame/StopSignals.h"
#include "tests/app/GameProcess.h"
#include "engine/core/KeyValueStore.h"
#include "tests/support/TempDir.h"

namespace crashgame {
namespace {

using test::GameProcess;

class RunnerSignal : public ::testing::TestWithParam<int> {};

TEST_P(RunnerSignal, EndsAtTheNextFrameAndSavesTheStore) {
  crash_test::TempDir dir;
  const std::string store = (dir.path() / "prefs.sqlite").string();
  GameProcess game({"--headless", "--store", store, "--scene", "Demo", "--seconds", "100000"});
  ASSERT_GT(game.pid, 0);
  ASSERT_TRUE(game.WaitFor("[DemoSpinner] launch 1"));
  kill(game.pid, GetParam());
  game.Drain();
  int status = 0;
  ASSERT_EQ(waitpid(game.pid, &status, 0), game.pid);
  ASSERT_TRUE(WIFEXITED(status)) << "ended without saving, by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 128 + GetParam());
  auto s = engine::KeyValueStore::OpenFile(store);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->GetInt("DemoLaunches"), 1);
}

INSTANTIATE_TEST_SUITE_P(Signals, RunnerSignal, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& p) {
                           return std::string(p.param == SIGINT ? "Interrupt" : p.param == SIGTERM ? "Terminate" : "Hangup");
                         });

TEST(RunnerSignalTwice, TheFirstAsksTheSecondEndsAtOnce) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Only signal calls here: the test process may hold threads whose locks a fork copies.
    StopSignals stop;
    raise(SIGTERM);
    if (!StopSignals::Requested() || StopSignals::Signal() != SIGTERM) _exit(3);
    raise(SIGTERM);
    _exit(4);  // still alive: the second signal did not end the process
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
}

TEST(RunnerSignalTwice, HandlersAreOnlyInPlaceDuringARun) {
  struct sigaction before = {};
  sigaction(SIGTERM, nullptr, &before);
  {
    StopSignals stop;
    struct sigaction during = {};
    sigaction(SIGTERM, nullptr, &during);
    EXPECT_NE(during.sa_handler, before.sa_handler);
  }
  struct sigaction after = {};
  sigaction(SIGTERM, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
}

}  // namespace
}  // namespace crashgame
