#pragma once
// The engine's own analytics service: custom events by name only, recorded for tests.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class EngineAnalytics {
 public:
  static void CustomEvent(std::string_view name);
  static std::vector<std::string> Sent();  // control face
  static void ResetForTests();
};

}  // namespace engine
