#pragma once
// The arena locations, in the order the menu offers them: each is played as a derby or as free ride,
// and "DerbyEmpty" is the bare test derby. The menu's location lists take their names from here.
#include <string>
#include <vector>

namespace scenes::arena {

struct LocationEntry {
  std::string scene;
  int coins;  // collectable coins the location holds
};

const std::vector<LocationEntry>& Locations();
// The names alone, as the menu's lists hold them.
std::vector<std::string> LocationScenes();

void Register();

}  // namespace scenes::arena
