/*
 * Appends event names to one process-wide list under a mutex, so several threads may send at once.
 */
#include "engine/services/EngineAnalytics.h"

#include <mutex>

namespace engine {
namespace {
struct State {
  std::mutex lock;
  std::vector<std::string> sent;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

void EngineAnalytics::CustomEvent(std::string_view name) {
  std::lock_guard g(S().lock);
  S().sent.emplace_back(name);
}

std::vector<std::string> EngineAnalytics::Sent() {
  std::lock_guard g(S().lock);
  // The copy is made under the lock, so later events cannot change the caller's list.
  return S().sent;
}

void EngineAnalytics::ResetForTests() {
  std::lock_guard g(S().lock);
  S().sent.clear();
}

}  // namespace engine
