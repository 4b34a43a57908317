#include "scenes/menu/ArenaLevels.h"

namespace scenes::menu {

namespace {
constexpr int kChallenges = 15;
}

const std::vector<ArenaLocation>& Locations() {
  static const std::vector<ArenaLocation> locations{{"ArenaCarTest", false, false, 0}};
  return locations;
}

const std::vector<std::string>& DerbyArenas() {
  static const std::vector<std::string> arenas{"ArenaCarTest"};
  return arenas;
}

const char* FallCarsScene() { return "zEditor2"; }

std::vector<std::string> ChallengeScenes() {
  std::vector<std::string> out;
  for (int n = 1; n <= kChallenges; ++n) out.push_back("Track_" + std::to_string(n) + "_2");
  return out;
}

}  // namespace scenes::menu
