#pragma once
// What a fall-cars race or a challenge level holds besides its road: its spawn points and the arena
// levels' round frame over them (managers, HUD, cameras, sounds, the spawner of the player's car and,
// for the race, the computer cars' spawner). Build the mode's own manager first: the car spawner hands
// the car to it.
#include <vector>

#include "engine/core/math/Math.h"

namespace scenes::race {

struct Spawn {
  engine::Vector3 at;
  float yaw;  // degrees; 0 faces +z
};

void LevelFrame(const Spawn& player, const std::vector<Spawn>& bots);

}  // namespace scenes::race
