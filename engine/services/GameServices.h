#pragma once
// Stand-ins for the phone's game services that the profile and economy call: remote switches,
// achievements, the daily-reward calendar and network reachability. Each has the face the game calls
// and a control face for tests and the runner; nothing pretends to succeed where the real service
// could fail, and what happened stays inspectable.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/DailyRewardCalendar.h"

namespace engine {

// Named booleans, integers and floats set remotely. Without an answer every read gives the caller's default.
class RemoteSwitches {
 public:
  static bool GetBool(std::string_view name, bool defaultValue);
  static int GetInt(std::string_view name, int defaultValue);
  static float GetFloat(std::string_view name, float defaultValue);

  // Control face.
  static void SetBool(std::string_view name, bool value);
  static void SetInt(std::string_view name, int value);
  static void SetFloat(std::string_view name, float value);
  static void SetAvailable(bool answering);  // off: every read gives its default
  static const std::vector<std::string>& Reads();  // names in the order they were read
  static void ResetForTests();
};

// Game-services achievements, submitted by name without a completion.
class Achievements {
 public:
  static void Submit(std::string_view name);
  static const std::vector<std::string>& Submitted();  // control face
  static void ResetForTests();
};

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

class Reachability {
 public:
  static NetworkReachability Current();
  static void Set(NetworkReachability r);  // control face; starts as local area network
  static void ResetForTests();
};

}  // namespace engine
