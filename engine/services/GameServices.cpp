/*
 * Holds the state behind the remote switches, achievements and reachability in function-local
 * statics, each built on first use. The control-face setters write what the game-facing calls
 * read. Nothing here locks, so calls must not overlap across threads.
 */
#include "engine/services/GameServices.h"

namespace engine {
namespace {

// One map per type, so a name set as an integer is not found by GetBool. The transparent
// comparator lets find take a string_view without building a string.
struct Remote {
  std::map<std::string, bool, std::less<>> bools;
  std::map<std::string, int, std::less<>> ints;
  std::map<std::string, float, std::less<>> floats;
  bool answering = true;
  std::vector<std::string> reads;
};
Remote& R() {
  static Remote r;
  return r;
}

std::vector<std::string>& Submitted() {
  static std::vector<std::string> s;
  return s;
}
NetworkReachability& Net() {
  static NetworkReachability n = NetworkReachability::ReachableViaLocalAreaNetwork;
  return n;
}

}  // namespace

bool RemoteSwitches::GetBool(std::string_view name, bool defaultValue) {
  // Logged before the availability check, so reads that end in the default are listed too.
  R().reads.emplace_back(name);
  if (!R().answering) return defaultValue;
  auto it = R().bools.find(name);
  return it == R().bools.end() ? defaultValue : it->second;
}

int RemoteSwitches::GetInt(std::string_view name, int defaultValue) {
  R().reads.emplace_back(name);
  if (!R().answering) return defaultValue;
  auto it = R().ints.find(name);
  return it == R().ints.end() ? defaultValue : it->second;
}

float RemoteSwitches::GetFloat(std::string_view name, float defaultValue) {
  R().reads.emplace_back(name);
  if (!R().answering) return defaultValue;
  auto it = R().floats.find(name);
  return it == R().floats.end() ? defaultValue : it->second;
}

void RemoteSwitches::SetBool(std::string_view name, bool value) { R().bools[std::string(name)] = value; }
void RemoteSwitches::SetInt(std::string_view name, int value) { R().ints[std::string(name)] = value; }
void RemoteSwitches::SetFloat(std::string_view name, float value) { R().floats[std::string(name)] = value; }
// Stored values are kept while off and are seen again once answering is back on.
void RemoteSwitches::SetAvailable(bool answering) { R().answering = answering; }
const std::vector<std::string>& RemoteSwitches::Reads() { return R().reads; }
void RemoteSwitches::ResetForTests() { R() = Remote{}; }

// The engine:: prefix picks the list helper above; inside the class a plain Submitted() would name
// the member function, which would then call itself.
void Achievements::Submit(std::string_view name) { engine::Submitted().emplace_back(name); }
const std::vector<std::string>& Achievements::Submitted() { return engine::Submitted(); }
void Achievements::ResetForTests() { engine::Submitted().clear(); }

NetworkReachability Reachability::Current() { return Net(); }
void Reachability::Set(NetworkReachability r) { Net() = r; }
void Reachability::ResetForTests() { Net() = NetworkReachability::ReachableViaLocalAreaNetwork; }

}  // namespace engine
