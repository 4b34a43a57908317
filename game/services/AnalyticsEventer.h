#pragma once
// The one analytics entry point: an event by name with text parameters, handed to the analytics
// backend. Dropped while no backend exists; an event without a name is never sent.
#include <string>
#include <string_view>
#include <vector>

struct AnalyticsEventer_Parameter {
  std::string parameterName;
  std::string parameterValue;
  // The form the debug log shows.
  std::string ToString() const;
};

class AnalyticsEventer {
 public:
  static void AddLog(std::string_view eventName, const std::vector<AnalyticsEventer_Parameter>& eventParameters = {});
  // A sample of the three shapes of a call.
  static void Examples();
};
