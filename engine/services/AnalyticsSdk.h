#pragma once
// Stand-in for the analytics SDK: events by name with text parameters, kept for inspection.
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct AnalyticsSdkEvent {
  std::string name;
  std::vector<std::pair<std::string, std::string>> parameters;
};

class AnalyticsSdk {
 public:
  static void LogEvent(AnalyticsSdkEvent event);
  static const std::vector<AnalyticsSdkEvent>& Logged();  // control face
  static std::vector<std::string> LoggedNames();
  static void ResetForTests();
};

}  // namespace engine
