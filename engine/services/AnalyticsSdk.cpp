#include "engine/services/AnalyticsSdk.h"

namespace engine {
namespace {
std::vector<AnalyticsSdkEvent>& Events() {
  static std::vector<AnalyticsSdkEvent> e;
  return e;
}
}  // namespace

void AnalyticsSdk::LogEvent(AnalyticsSdkEvent event) { Events().push_back(std::move(event)); }
const std::vector<AnalyticsSdkEvent>& AnalyticsSdk::Logged() { return Events(); }
std::vector<std::string> AnalyticsSdk::LoggedNames() {
  std::vector<std::string> names;
  for (const auto& e : Events()) names.push_back(e.name);
  return names;
}
void AnalyticsSdk::ResetForTests() { Events().clear(); }

}  // namespace engine
