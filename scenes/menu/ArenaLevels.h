#pragma once
// The arena levels the menu starts, in menu order. The location lists are parallel: index i of each
// describes location i.
#include <string>
#include <vector>

namespace scenes::menu {

struct ArenaLocation {
  std::string scene;
  bool banDerby = false;
  bool banFree = false;
  int coinsNeed = 0;
};

const std::vector<ArenaLocation>& Locations();
const std::vector<std::string>& DerbyArenas();
const char* FallCarsScene();
// The challenge tracks, challenge 0 first.
std::vector<std::string> ChallengeScenes();

}  // namespace scenes::menu
