/*
 * Checks the scripted dependency check and the recording rules of the static AnalyticsSdk. The
 * check's delay runs on Loop time while its callback runs on another thread.
 */
#include "engine/services/AnalyticsSdk.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/Loop.h"

namespace engine {
namespace {

TEST(AnalyticsSdk, DependencyCheckCompletesOnAWorkerAtItsTimeWithTheScriptedStatus) {
  Loop::Reset();
  AnalyticsSdk::ResetForTests();
  AnalyticsSdk::SetDependencyStatus(DependencyStatus::UnavailableUpdating);
  AnalyticsSdk::SetDependencyCheckSeconds(0.5f);
  std::atomic<int> status{-1};
  std::thread::id where;
  AnalyticsSdk::CheckAndFixDependenciesAsync([&](DependencyStatus s) {
    where = std::this_thread::get_id();
    // Stored after `where`, so once the test reads the new status from the atomic, the thread id
    // written before it is visible too.
    status = static_cast<int>(s);
  });
  Loop::RunFor(0.45f);
  EXPECT_EQ(status.load(), -1);
  Loop::RunFor(0.1f);  // the frame it falls due waits for the worker: the same frame on every run
  EXPECT_EQ(status.load(), static_cast<int>(DependencyStatus::UnavailableUpdating));
  EXPECT_NE(where, std::this_thread::get_id());
  EXPECT_EQ(AnalyticsSdk::LastCheckThread(), where);
  Loop::Reset();
}

TEST(AnalyticsSdk, RecordsEventsPropertiesAndNonFatalsOnceCrashReportingRuns) {
  AnalyticsSdk::ResetForTests();
  AnalyticsSdk::RecordNonFatal("E", "before the app");  // crash reporting is not running yet
  AnalyticsSdk::LogEvent("named");
  // 1 << 40 does not fit in 32 bits, so a parameter narrowed to int would fail the check below.
  AnalyticsSdk::LogEvent("typed", {{"s", std::string("x")}, {"l", int64_t{1} << 40}, {"d", 0.5}});
  AnalyticsSdk::TakeDefaultApp();
  AnalyticsSdk::RecordNonFatal("E", "after");
  AnalyticsSdk::SetUserProperty("sign_up_method", "Android");
  AnalyticsSdk::SetAnalyticsCollectionEnabled(false);
  AnalyticsSdk::LogEvent("not collected");
  // Events count even before TakeDefaultApp, unlike non-fatals. "named" and "typed" remain; the
  // event logged after collection was switched off is dropped.
  ASSERT_EQ(AnalyticsSdk::Logged().size(), 2u);
  EXPECT_EQ(std::get<int64_t>(AnalyticsSdk::Logged()[1].parameters[1].value), int64_t{1} << 40);
  ASSERT_EQ(AnalyticsSdk::NonFatals().size(), 1u);
  EXPECT_EQ(AnalyticsSdk::NonFatals()[0].message, "after");
  EXPECT_EQ(AnalyticsSdk::UserProperties().size(), 1u);
}

}  // namespace
}  // namespace engine
