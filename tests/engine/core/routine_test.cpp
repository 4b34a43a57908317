/*
 * Checks coroutines owned by components, awaitable tasks, and the hand-over from worker threads to
 * the main thread. Routines and tasks run at once up to their first wait and are resumed later by
 * Loop, so the tests step frames and then look at what was recorded. The frames are simulated and
 * take no wall time, which matters wherever a real thread is involved. Results go out through
 * pointers to locals of the test, which must outlive the routine.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Routine.h"
#include "engine/core/ThreadPool.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Adds nothing to Component; it exists to own routines, since their life is tied to a component
// and its object.
class Host : public Component {};

class RoutineTest : public test::EngineTest {
 protected:
  Host* host = nullptr;
  void SetUp() override {
    // The base fixture has to be set up before the first object is created.
    EngineTest::SetUp();
    host = GameObject::Create("Host")->AddComponent<Host>();
  }
};

// Notes the real time after each wait, so the length of the vector tells how often the routine was
// resumed and its values tell when.
Routine Stamp(std::vector<float>* out, bool realtime, float wait, int times) {
  for (int i = 0; i < times; ++i) {
    if (realtime) {
      co_await WaitForSecondsRealtime{wait};
    } else {
      co_await WaitForSeconds{wait};
    }
    out->push_back(Time::realtimeSinceStartup());
  }
}

struct TimeCase {
  float scale;
  bool realtime;
  // A negative value means that the wait must not end during the run.
  float expectedRealSeconds;  // for a 1 s wait
};

class RoutineTimeTest : public RoutineTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(RoutineTimeTest, OneSecondWaitUnderTimeScale) {
  const TimeCase& tc = GetParam();
  Time::SetTimeScale(tc.scale);
  std::vector<float> stamps;
  host->StartCoroutine(Stamp(&stamps, tc.realtime, 1.f, 1));
  // The run has to outlast the slowest case: at a scale of 0.1, one scaled second takes 10 real
  // ones.
  Loop::RunFor(12.f, 50.f);
  if (tc.expectedRealSeconds < 0) {
    EXPECT_TRUE(stamps.empty());
  } else {
    ASSERT_EQ(stamps.size(), 1u);
    // The stamp is compared without subtracting a start time, so the clock must begin near 0 in
    // each test.
    EXPECT_NEAR(stamps[0], tc.expectedRealSeconds, 0.021f);
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, RoutineTimeTest,
                         ::testing::Values(TimeCase{1.f, false, 1.f}, TimeCase{0.1f, false, 10.f},
                                           TimeCase{0.f, false, -1.f}, TimeCase{0.f, true, 1.f},
                                           TimeCase{0.1f, true, 1.f}));

TEST_F(RoutineTest, StartRunsToFirstWaitAndNextFrameWaitsAFrame) {
  std::vector<long> frames;
  // The pointer is a parameter and not a capture because parameters are copied into the coroutine
  // frame, while captures stay in the lambda object and can die before the routine does.
  auto body = [](std::vector<long>* out) -> Routine {
    out->push_back(Time::frameCount());
    co_await NextFrame{};
    out->push_back(Time::frameCount());
    co_await NextFrame{};
    out->push_back(Time::frameCount());
  };
  Loop::StepFrame(0.01f);
  host->StartCoroutine(body(&frames));
  // The first entry is already there although no frame has passed since the start.
  ASSERT_EQ(frames.size(), 1u);
  Loop::StepFrame(0.01f);
  Loop::StepFrame(0.01f);
  EXPECT_EQ(frames, (std::vector<long>{1, 2, 3}));
}

TEST_F(RoutineTest, NestedRoutineIsAwaited) {
  std::vector<std::string> steps;
  struct Bodies {
    static Routine Inner(std::vector<std::string>* s) {
      s->push_back("inner start");
      co_await WaitForSeconds{0.5f};
      s->push_back("inner end");
    }
    static Routine Outer(std::vector<std::string>* s) {
      s->push_back("outer start");
      // Awaiting the inner routine starts it in the same frame and holds the outer one until it
      // ends.
      co_await Inner(s);
      s->push_back("outer end");
    }
  };
  host->StartCoroutine(Bodies::Outer(&steps));
  // 0.3 s falls short of the inner wait of 0.5 s; the second run brings the total to 0.6 s.
  Loop::RunFor(0.3f);
  EXPECT_EQ(steps, (std::vector<std::string>{"outer start", "inner start"}));
  Loop::RunFor(0.3f);
  EXPECT_EQ(steps, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(RoutineTest, StopsWhenOwnerSwitchedOffOrDestroyedOrByName) {
  std::vector<float> a, b, c;
  auto* other = GameObject::Create("Other")->AddComponent<Host>();
  // A hundred waits of 0.1 s last far longer than the test, so a routine that falls silent was
  // stopped and did not simply finish.
  host->StartCoroutine(Stamp(&a, false, 0.1f, 100));
  other->StartCoroutine("ticker", Stamp(&b, false, 0.1f, 100));
  auto* third = GameObject::Create("Third")->AddComponent<Host>();
  third->StartCoroutine(Stamp(&c, false, 0.1f, 100));
  Loop::RunFor(0.25f);
  host->gameObject()->SetActive(false);
  other->StopCoroutine("ticker");
  Destroy(third->gameObject());
  // The sizes are taken straight after stopping, with no frame in between, so even one late resume
  // would be noticed.
  size_t na = a.size(), nb = b.size(), nc = c.size();
  Loop::RunFor(1.f);
  EXPECT_EQ(a.size(), na);
  EXPECT_EQ(b.size(), nb);
  EXPECT_EQ(c.size(), nc);
  host->gameObject()->SetActive(true);
  Loop::RunFor(0.5f);
  EXPECT_EQ(a.size(), na) << "a stopped routine does not come back with its object";
}

TEST_F(RoutineTest, CannotStartOnInactiveObject) {
  host->gameObject()->SetActive(false);
  std::vector<float> a;
  RoutineHandle h = host->StartCoroutine(Stamp(&a, false, 0.1f, 1));
  // The caller still gets a handle, one that reports not running, and the log holds the reason.
  EXPECT_FALSE(h.IsRunning());
  EXPECT_TRUE(log.Contains("inactive"));
}

TEST_F(RoutineTest, RoutineMaySwitchOffItsOwnObject) {
  auto body = [](Host* h, int* after) -> Routine {
    co_await NextFrame{};
    h->gameObject()->SetActive(false);
    ++*after;  // the routine's frame is still valid until it suspends
    co_await NextFrame{};
    ++*after;
  };
  int after = 0;
  host->StartCoroutine(body(host, &after));
  Loop::RunFor(0.2f);
  // The first increment comes after the object was switched off; the second must not happen
  // because the routine ends at its next wait.
  EXPECT_EQ(after, 1);
}

TEST_F(RoutineTest, WaitUntilAndFixedUpdate) {
  bool flag = false;
  int fixedSeen = 0;
  auto until = [](bool* f, int* n) -> Routine {
    co_await WaitUntil{[f] { return *f; }};
    co_await WaitForFixedUpdate{};
    *n = 1;
  };
  host->StartCoroutine(until(&flag, &fixedSeen));
  Loop::RunFor(0.1f);
  // The condition is still false, so the routine has not even reached the wait for the fixed
  // update.
  EXPECT_EQ(fixedSeen, 0);
  flag = true;
  Loop::RunFor(0.1f);
  EXPECT_EQ(fixedSeen, 1);
}

TEST_F(RoutineTest, ExceptionInRoutineIsLogged) {
  auto bad = []() -> Routine {
    co_await NextFrame{};
    // Thrown after a wait, so the exception surfaces inside the loop and not in the StartCoroutine
    // call; it must not escape from RunFor.
    throw std::runtime_error("routine failed");
  };
  host->StartCoroutine(bad());
  Loop::RunFor(0.1f);
  EXPECT_TRUE(log.Contains("routine failed"));
}

// A wait predicate that throws ends its routine and is logged like any callback, whatever it throws.
TEST_F(RoutineTest, ThrowingWaitPredicateEndsItsRoutineAndTheLoopGoesOn) {
  struct Case {
    const char* name;
    std::function<bool()> pred;
    const char* logged;
  };
  const Case cases[] = {
      {"standard", [] () -> bool { throw std::runtime_error("predicate broke"); }, "predicate broke"},
      {"non-standard", [] () -> bool { throw 42; }, "unknown exception"},
  };
  for (const Case& c : cases) {
    // Clearing keeps a message from the previous case from satisfying this one.
    log.Clear();
    bool after = false;
    auto waits = [](std::function<bool()> p, bool* reached) -> Routine {
      co_await WaitUntil{p};
      *reached = true;
    };
    RoutineHandle h = host->StartCoroutine(waits(c.pred, &after));
    Loop::RunFor(0.1f);
    EXPECT_TRUE(log.Contains(c.logged)) << c.name;
    // The handle must not stay in the running state, or the loop would evaluate the broken
    // predicate again in later frames.
    EXPECT_FALSE(h.IsRunning()) << c.name;
    EXPECT_FALSE(after) << c.name;
  }
}

Task<int> AddLater(int a, int b) {
  co_await WaitForSecondsRealtime{0.2f};
  co_return a + b;
}

TEST_F(RoutineTest, TasksReturnValuesAndAreAwaitable) {
  auto outer = []() -> Task<int> {
    // The two waits run one after the other, about 0.4 s in all: 1 + 2 gives 3, then 3 + 10 gives
    // 13.
    int x = co_await AddLater(1, 2);
    int y = co_await AddLater(x, 10);
    co_return y;
  };
  Task<int> t = outer();
  EXPECT_FALSE(t.IsCompleted());
  ASSERT_TRUE(Loop::RunUntil([&] { return t.IsCompleted(); }, 2.f));
  EXPECT_EQ(t.Result(), 13);
}

TEST_F(RoutineTest, TaskThatNeverSuspendsIsCompletedAtOnce) {
  auto now = [](int x) -> Task<int> { co_return x * 2; };
  Task<int> t = now(21);
  ASSERT_TRUE(t.IsCompleted());
  EXPECT_EQ(t.Result(), 42);
  // Awaiting a finished task does not suspend, so the outer task also completes inside the call,
  // without a frame: 1 * 2 + 1 = 3.
  auto outer = [](Task<int> inner) -> Task<int> { co_return co_await inner + 1; };
  Task<int> o = outer(now(1));
  ASSERT_TRUE(o.IsCompleted());
  EXPECT_EQ(o.Result(), 3);
}

TEST_F(RoutineTest, TaskTimeoutAndCompletionSource) {
  TaskCompletionSource<> never;
  // The source is not completed, so only the timeout can end this task, and false tells the caller
  // that time ran out.
  Task<bool> timed = Tasks::WithTimeout(never.task(), 0.5f);
  ASSERT_TRUE(Loop::RunUntil([&] { return timed.IsCompleted(); }, 2.f));
  EXPECT_FALSE(timed.Result());

  TaskCompletionSource<std::string> source;
  auto waiter = [](Task<std::string> in) -> Task<std::string> { co_return co_await in + "!"; };
  Task<std::string> w = waiter(source.task());
  Loop::RunFor(0.1f);
  EXPECT_FALSE(w.IsCompleted());
  // Setting the result resumes the waiter inside this very call, so the check below needs no
  // frame.
  source.SetResult(std::string("done"));
  EXPECT_TRUE(w.IsCompleted());
  EXPECT_EQ(w.Result(), "done!");
}

TEST_F(RoutineTest, TaskCanceledWhenOwnerDies) {
  auto slow = []() -> Task<int> {
    co_await WaitForSecondsRealtime{5.f};
    co_return 1;
  };
  Task<int> t = slow();
  // Binding ties the task to the component, so it is cancelled about 0.1 s in instead of finishing
  // after 5 s.
  t.BindOwner(host);
  Loop::RunFor(0.1f);
  Destroy(host->gameObject());
  Loop::RunFor(0.1f);
  EXPECT_TRUE(t.IsCanceled());
  // Reading the result of a cancelled task throws, so callers check IsCanceled or catch the error.
  EXPECT_THROW(t.Result(), TaskCanceledError);
}

TEST_F(RoutineTest, FaultedTaskRethrowsToAwaiter) {
  auto bad = []() -> Task<int> {
    co_await NextFrame{};
    throw std::runtime_error("bad task");
  };
  auto catcher = [](Task<int> in) -> Task<std::string> {
    try {
      // The exception is kept in the task and thrown again here, in the awaiting code, where an
      // ordinary catch handles it.
      co_await in;
    } catch (const std::exception& e) {
      co_return std::string(e.what());
    }
    co_return std::string("no error");
  };
  Task<std::string> c = catcher(bad());
  Loop::RunFor(0.1f);
  ASSERT_TRUE(c.IsCompleted());
  EXPECT_EQ(c.Result(), "bad task");
}

TEST_F(RoutineTest, ThreadPoolWorkContinuesOnMainThread) {
  std::atomic<int> worked{0};
  std::thread::id mainId = std::this_thread::get_id();
  std::thread::id continued;
  auto body = [](std::atomic<int>* w, std::thread::id* cont) -> Task<> {
    // Only the inner lambda runs on a worker, hence the atomic counter; the code after the await
    // is back on the main thread and may use engine objects.
    co_await Tasks::Run([w] { w->fetch_add(1); });
    *cont = std::this_thread::get_id();
  };
  Task<> t = body(&worked, &continued);
  ThreadPool::WaitIdle();  // headless frames take no wall time: let the worker finish first
  ASSERT_TRUE(Loop::RunUntil([&] { return t.IsCompleted(); }, 5.f));
  EXPECT_EQ(worked.load(), 1);
  EXPECT_TRUE(continued == mainId);
}

TEST_F(RoutineTest, PostedActionsRunOnMainThreadNextFrame) {
  std::vector<int> order;
  std::thread worker([&] {
    Loop::PostToMainThread([&] { order.push_back(1); });
    Loop::PostToMainThread([&] { order.push_back(2); });
  });
  // Joining first makes sure both actions are queued, so the empty check shows that posting does
  // not run them on the worker.
  worker.join();
  EXPECT_TRUE(order.empty());
  Loop::StepFrame(0.01f);
  // The actions run in the order they were posted. The vector needs no lock because only the main
  // thread touches it.
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace engine
