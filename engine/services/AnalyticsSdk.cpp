/*
 * Records analytics calls in one mutex-guarded state and plays out the dependency check on a
 * timetable. A check request is stored with a due time; a hook after the frame's updates picks out
 * the due ones, runs each on a pool worker and blocks until it has finished. Events are kept while
 * collection is on, and non-fatal reports once the default app has been taken, but the call list
 * notes both either way. The control face sets the result and delay of checks and reads back
 * copies of what was recorded.
 */
#include "engine/services/AnalyticsSdk.h"

#include <algorithm>
#include <future>
#include <mutex>

#include "engine/core/Loop.h"
#include "engine/core/RuntimeEpoch.h"
#include "engine/core/ThreadPool.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Every field below is read and written with `lock` held, as callers may be on different threads.
struct State {
  std::mutex lock;
  DependencyStatus status = DependencyStatus::Available;
  bool appTaken = false;
  bool collection = true;
  double sessionTimeout = 1800;
  std::thread::id checkThread;
  std::vector<AnalyticsSdkEvent> events;
  std::vector<std::pair<std::string, std::string>> properties;
  std::vector<NonFatalReport> nonFatals;
  std::vector<std::string> calls;
  // Checks under way: each ends at its time of the loop's real clock, on a worker.
  struct Check {
    // An absolute time in seconds on the clock of Time::realtimeSinceStartup, not a remaining
    // delay.
    double due;
    std::function<void(DependencyStatus)> done;
  };
  std::vector<Check> checks;
  float checkSeconds = 0.25f;
};

// Never destroyed: the dependency check runs on a worker that may outlive static destruction.
State& S() {
  static State& s = *new State;
  return s;
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached only by a value outside the enum, such as one cast from an integer.
  return "UnavailableOther";
}

namespace {

// Runs on the main thread after each frame's updates. A due check completes on a worker while the main
// thread waits for it, so the result reaches the game at the same frame of every run, however busy the
// machine is.
void FinishDueChecks() {
  // Due checks are moved out under the lock and run after it is released. Their callbacks may call
  // back into this class, which would lock the same non-recursive mutex again.
  std::vector<State::Check> due;
  {
    std::lock_guard g(S().lock);
    const double now = Time::realtimeSinceStartup();
    for (auto it = S().checks.begin(); it != S().checks.end();) {
      if (it->due <= now) {
        due.push_back(std::move(*it));
        // erase returns the element after the removed one, so the iterator is advanced only in the
        // other branch.
        it = S().checks.erase(it);
      } else {
        ++it;
      }
    }
  }
  for (auto& check : due) {
    std::promise<void> finished;
    // Capturing locals by reference works because the wait below keeps this stack frame alive
    // until the worker has signalled.
    ThreadPool::Run([&check, &finished] {
      DependencyStatus status;
      {
        std::lock_guard g(S().lock);
        // The status is read at completion, so a SetDependencyStatus made after the request but
        // before the due time still decides the result.
        status = S().status;
        S().checkThread = std::this_thread::get_id();
      }
      // An exception from the callback stops here; otherwise set_value would be skipped and the
      // main thread would not get its signal.
      try {
        if (check.done) check.done(status);
      } catch (...) {
      }
      finished.set_value();
    });
    // Checks run one after another in request order. A callback must not wait for work on the main
    // thread, which is blocked here until the callback returns.
    finished.get_future().wait();
  }
}

}  // namespace

void AnalyticsSdk::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  static RuntimeEpoch epoch;
  std::lock_guard g(S().lock);
  // The frame hook is added only when the epoch reports a renewal, so further requests in the same
  // runtime do not stack up more hooks.
  if (epoch.Renewed()) {
    S().checks.clear();  // checks of a runtime torn down never report
    Loop::afterUpdate().Add([] { FinishDueChecks(); });
  }
  S().calls.emplace_back("CheckAndFixDependenciesAsync");
  // With the default 0.25 s, a check requested at 10.0 is due at 10.25 and completes in the first
  // pass of the hook at or after that time.
  S().checks.push_back({Time::realtimeSinceStartup() + S().checkSeconds, std::move(done)});
}

void AnalyticsSdk::SetDependencyCheckSeconds(float seconds) {
  std::lock_guard g(S().lock);
  // A negative delay becomes 0, which makes a check due at the next pass. Checks already requested
  // keep the due time they were given.
  S().checkSeconds = std::max(0.f, seconds);
}

void AnalyticsSdk::SetLogLevel(AnalyticsLogLevel level) {
  std::lock_guard g(S().lock);
  S().calls.push_back("SetLogLevel " + std::to_string(static_cast<int>(level)));
}

void AnalyticsSdk::TakeDefaultApp() {
  std::lock_guard g(S().lock);
  S().calls.emplace_back("TakeDefaultApp");
  S().appTaken = true;
}

void AnalyticsSdk::SetAnalyticsCollectionEnabled(bool on) {
  std::lock_guard g(S().lock);
  S().calls.push_back(on ? "SetAnalyticsCollectionEnabled true" : "SetAnalyticsCollectionEnabled false");
  S().collection = on;
}

bool AnalyticsSdk::IsCrashCollectionEnabled() {
  std::lock_guard g(S().lock);
  // Follows the default app alone; switching analytics collection off does not change it.
  return S().appTaken;
}

void AnalyticsSdk::SetUserProperty(std::string name, std::string value) {
  std::lock_guard g(S().lock);
  S().calls.emplace_back("SetUserProperty");
  S().properties.emplace_back(std::move(name), std::move(value));
}

void AnalyticsSdk::SetSessionTimeoutDuration(double seconds) {
  std::lock_guard g(S().lock);
  S().calls.emplace_back("SetSessionTimeoutDuration");
  S().sessionTimeout = seconds;
}

// The forwarded overload does the locking and recording, so the call is listed once.
void AnalyticsSdk::LogEvent(std::string name) { LogEvent(std::move(name), {}); }

void AnalyticsSdk::LogEvent(std::string name, std::vector<AnalyticsParameter> parameters) {
  std::lock_guard g(S().lock);
  S().calls.emplace_back("LogEvent");
  // The switch is applied when the event is logged: events dropped while it is off do not appear
  // later, and those already kept stay.
  if (S().collection) S().events.push_back({std::move(name), std::move(parameters)});
}

void AnalyticsSdk::RecordNonFatal(std::string type, std::string message) {
  std::lock_guard g(S().lock);
  S().calls.emplace_back("RecordNonFatal");
  if (S().appTaken) S().nonFatals.push_back({std::move(type), std::move(message)});
}

void AnalyticsSdk::SetDependencyStatus(DependencyStatus status) {
  std::lock_guard g(S().lock);
  S().status = status;
}

// Returned by value, like the other lists below, because a reference would be read after the lock
// is released.
std::vector<AnalyticsSdkEvent> AnalyticsSdk::Logged() {
  std::lock_guard g(S().lock);
  return S().events;
}

std::vector<std::string> AnalyticsSdk::LoggedNames() {
  std::lock_guard g(S().lock);
  std::vector<std::string> names;
  for (const auto& e : S().events) names.push_back(e.name);
  return names;
}

std::vector<std::pair<std::string, std::string>> AnalyticsSdk::UserProperties() {
  std::lock_guard g(S().lock);
  return S().properties;
}

std::vector<NonFatalReport> AnalyticsSdk::NonFatals() {
  std::lock_guard g(S().lock);
  return S().nonFatals;
}

std::vector<std::string> AnalyticsSdk::Calls() {
  std::lock_guard g(S().lock);
  return S().calls;
}

std::thread::id AnalyticsSdk::LastCheckThread() {
  std::lock_guard g(S().lock);
  return S().checkThread;
}

double AnalyticsSdk::SessionTimeout() {
  std::lock_guard g(S().lock);
  return S().sessionTimeout;
}

void AnalyticsSdk::ResetForTests() {
  // This has to come before the lock is taken: a running check needs the same lock to finish, so
  // waiting while holding it would deadlock.
  ThreadPool::WaitIdle();  // a check still running would report into the fresh state
  std::lock_guard g(S().lock);
  // Fields are reset one by one because the mutex makes the state non-assignable. A field added to
  // State needs a line here too.
  State& s = S();
  s.status = DependencyStatus::Available;
  s.appTaken = false;
  s.collection = true;
  s.sessionTimeout = 1800;
  s.checkThread = {};
  s.events.clear();
  s.properties.clear();
  s.nonFatals.clear();
  s.calls.clear();
  s.checks.clear();
  s.checkSeconds = 0.25f;
}

}  // namespace engine
