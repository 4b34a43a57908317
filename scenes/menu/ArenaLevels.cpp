/*
 * Tells the menu which scenes it can start, taking the names from the arena, race and challenge
 * code. Both location lists come from arena::LocationScenes() in the same order, which keeps their
 * indices matched, and each is built once, on its first call.
 */
#include "scenes/menu/ArenaLevels.h"

#include "game/modes/ChallengeManagerIngame.h"
#include "scenes/arena/ArenaLocations.h"
#include "scenes/race/RaceScenes.h"

namespace scenes::menu {

const std::vector<ArenaLocation>& Locations() {
  static const std::vector<ArenaLocation> locations = [] {
    std::vector<ArenaLocation> out;
    // Only the scene is given, so every location keeps the struct's defaults: no bans and a
    // coinsNeed of 0.
    for (const std::string& scene : arena::LocationScenes()) out.push_back({scene});
    return out;
  }();
  return locations;
}

const std::vector<std::string>& DerbyArenas() {
  static const std::vector<std::string> arenas = arena::LocationScenes();
  return arenas;
}

const char* FallCarsScene() { return race::kSceneName; }

std::vector<std::string> ChallengeScenes() {
  std::vector<std::string> out;
  for (int i = 0; i < ChallengeManagerIngame::kChallenges; ++i) out.push_back(ChallengeManagerIngame::SceneName(i));
  return out;
}

}  // namespace scenes::menu
