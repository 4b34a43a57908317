#pragma once
// Stand-in for the analytics SDK with crash reporting: a dependency check that completes on a worker
// thread, events by name or with text, 64-bit and double parameters, user properties, session settings
// and non-fatal error reports. Everything is recorded for tests; callable from any thread except the
// dependency check, which the main thread starts.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

namespace engine {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdaterequired,
  UnavailableOther,
};
const char* DependencyStatusName(DependencyStatus status);

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, int64_t, double> value;
  bool operator==(const AnalyticsParameter&) const = default;
};

struct AnalyticsSdkEvent {
  std::string name;
  std::vector<AnalyticsParameter> parameters;
};

struct NonFatalReport {
  std::string type;
  std::string message;
};

enum class AnalyticsLogLevel { Verbose, Debug, Info, Warning, Error };

class AnalyticsSdk {
 public:
  // The check takes SetDependencyCheckSeconds of the loop's real time, then completes on a worker thread
  // and calls `done` there with its result. Call on the main thread.
  static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
  static void SetLogLevel(AnalyticsLogLevel level);
  // Takes the default app; from then on crash reporting collects.
  static void TakeDefaultApp();
  static void SetAnalyticsCollectionEnabled(bool on);  // on by default
  static bool IsCrashCollectionEnabled();
  static void SetUserProperty(std::string name, std::string value);
  static void SetSessionTimeoutDuration(double seconds);
  static void LogEvent(std::string name);
  static void LogEvent(std::string name, std::vector<AnalyticsParameter> parameters);
  // A caught error recorded by crash reporting; dropped before the default app is taken.
  static void RecordNonFatal(std::string type, std::string message);

  // Control face.
  static void SetDependencyStatus(DependencyStatus status);  // what the next checks report
  static void SetDependencyCheckSeconds(float seconds);      // 0.25 s unless set
  static std::vector<AnalyticsSdkEvent> Logged();
  static std::vector<std::string> LoggedNames();
  static std::vector<std::pair<std::string, std::string>> UserProperties();
  static std::vector<NonFatalReport> NonFatals();
  static std::vector<std::string> Calls();  // every call by name, in order
  static std::thread::id LastCheckThread();  // where the last check completed
  static double SessionTimeout();
  static void ResetForTests();
};

}  // namespace engine
