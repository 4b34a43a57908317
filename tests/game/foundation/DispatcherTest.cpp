/*
 * Checks the queue that brings posted actions to the main thread, and the hand-off of work to pool
 * workers. The fixture starts the engine and then the Dispatcher, so a test begins with an
 * instance in place. Posted actions are drained by fixed steps rather than by frames, so a test
 * picks the frame length to decide whether a drain happens. The actions capture locals by
 * reference and therefore have to finish before the test that posted them returns.
 */
#include "game/foundation/utils/Dispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/ThreadPool.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace {

class DispatcherTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Dispatcher::Initialize();
  }
  // One frame that holds exactly one fixed step.
  static void OneFixedStep() { engine::Loop::StepFrame(engine::Time::fixedDeltaTime()); }
};

TEST_F(DispatcherTest, InitializeMakesOnePersistentObject) {
  Dispatcher* first = Dispatcher::instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject()->name(), "Dispatcher");
  EXPECT_EQ(first->gameObject()->scene(), &engine::SceneManager::PersistentScene());
  // A second call finds the instance and leaves it alone, so the pointer from the first call stays
  // valid.
  Dispatcher::Initialize();
  EXPECT_EQ(Dispatcher::instance(), first);
}

TEST_F(DispatcherTest, PostedActionsRunInOrderAtTheNextFixedStep) {
  std::vector<int> ran;
  Dispatcher::RunOnMainThread([&] { ran.push_back(1); });
  Dispatcher::RunOnMainThread([&] { ran.push_back(2); });
  // Posting from the main thread queues too; the action is not run inside the call.
  EXPECT_TRUE(ran.empty());
  // A frame too short for a fixed step runs nothing.
  engine::Loop::StepFrame(engine::Time::fixedDeltaTime() / 4);
  EXPECT_TRUE(ran.empty());
  OneFixedStep();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  OneFixedStep();
  EXPECT_EQ(ran.size(), 2u);
}

TEST_F(DispatcherTest, AnActionPostedDuringADrainWaitsForTheNextStep) {
  int inner = 0;
  Dispatcher::RunOnMainThread([&] { Dispatcher::RunOnMainThread([&] { ++inner; }); });
  OneFixedStep();
  // A drain takes only what was queued when it began, so an action that posts again cannot keep a
  // step from ending.
  EXPECT_EQ(inner, 0);
  OneFixedStep();
  EXPECT_EQ(inner, 1);
}

TEST_F(DispatcherTest, ActionsWaitWhileTimeStandsStill) {
  int ran = 0;
  engine::Time::SetTimeScale(0.f);
  Dispatcher::RunOnMainThread([&] { ++ran; });
  // At time scale 0 frames pass without a fixed step, so the action is held back, not dropped.
  Frames(10);
  EXPECT_EQ(ran, 0);
  engine::Time::SetTimeScale(1.f);
  OneFixedStep();
  EXPECT_EQ(ran, 1);
}

TEST_F(DispatcherTest, PostsFromSeveralThreadsAllRunOnceKeepingEachThreadsOrder) {
  constexpr int kThreads = 4, kEach = 200;
  std::map<int, std::vector<int>> seen;  // touched on the main thread only
  std::vector<std::thread> threads;
  const auto mainId = std::this_thread::get_id();
  bool offMain = false;
  for (int t = 0; t < kThreads; ++t) {
    // The thread number is copied because the loop changes t while the threads run.
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) {
        Dispatcher::RunOnMainThread([&, t, i] {
          offMain |= std::this_thread::get_id() != mainId;
          seen[t].push_back(i);
        });
      }
    });
  }
  // Joining first puts all 4 x 200 = 800 actions in the queue, so a single step has to run them
  // all.
  for (auto& th : threads) th.join();
  OneFixedStep();
  EXPECT_FALSE(offMain);
  ASSERT_EQ(seen.size(), static_cast<size_t>(kThreads));
  for (auto& [t, order] : seen) {
    ASSERT_EQ(order.size(), static_cast<size_t>(kEach)) << "thread " << t;
    // Order is checked only within one thread; how the threads interleave is left open.
    for (int i = 0; i < kEach; ++i) EXPECT_EQ(order[i], i);
  }
}

TEST_F(DispatcherTest, AFailingActionIsLoggedAndNoActionRunsTwiceOrIsLost) {
  std::vector<int> ran;
  Dispatcher::RunOnMainThread([&] { ran.push_back(1); });
  Dispatcher::RunOnMainThread([&] {
    ran.push_back(2);
    throw std::runtime_error("action failed");
  });
  Dispatcher::RunOnMainThread([&] { ran.push_back(3); });
  OneFixedStep();
  // The throw ends this drain: 3 stays queued and runs in the next step, ahead of 4.
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_TRUE(log.Contains("action failed"));
  EXPECT_EQ(log.Count(engine::LogType::Exception), 1);
  Dispatcher::RunOnMainThread([&] { ran.push_back(4); });
  OneFixedStep();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
  OneFixedStep();
  EXPECT_EQ(ran.size(), 4u);
}

TEST_F(DispatcherTest, RunAsyncHandsWorkAndItsStateToAWorker) {
  const auto mainId = std::this_thread::get_id();
  std::atomic<bool> offMain{false};
  std::atomic<int> got{0};
  Dispatcher::RunAsync([&] { offMain = std::this_thread::get_id() != mainId; });
  Dispatcher::RunAsync([&](std::any state) { got = std::any_cast<int>(state); }, std::any(42));
  // Both lambdas write to locals of this test, so the workers must be done before the reads and
  // before the return.
  engine::ThreadPool::WaitIdle();
  EXPECT_TRUE(offMain);
  EXPECT_EQ(got, 42);
}

}  // namespace
