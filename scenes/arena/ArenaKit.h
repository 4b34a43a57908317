#pragma once
// The arena kit: one location is a short list of what stands where, and BuildArena turns it into a
// level: the floor with its walls (and gaps to fall through), the kill zone under it, ramps, hazards,
// movers and coins, the spawn points, the round's managers, the HUD, the chase camera and the spawner
// of the player's car. The same level plays the derby ("IsDerby" 1) and free ride (0).
#include <string>
#include <vector>

#include "engine/core/math/Vector3.h"
#include "scenes/arena/ArenaHud.h"

class SpawnPointProxy;

namespace engine {
class GameObject;
}

namespace scenes::arena {

struct RampSpec {
  engine::Vector3 at;  // the middle of its lower edge
  float yaw;           // degrees; 0 rises toward +z
  float length, height, width;
};

struct MoverSpec {
  engine::Vector3 from, to;  // a platform riding between two points
  float duration;
};

struct ArenaLocation {
  const char* scene;
  float halfSize;    // the floor is a square of twice this
  float wallHeight;  // 0: no walls, the edge is open all round
  float gapWidth;    // an opening in the middle of the north and south walls (0: closed)
  std::vector<RampSpec> ramps;
  std::vector<engine::Vector3> barrels, healthKits, presses, hammers, coins;
  std::vector<MoverSpec> platforms;
  std::vector<int> placeRewards, placeGolds;  // by computer cars alive at the end; 0 is the win
};

void BuildArena(const ArenaLocation& location);
// A health kit standing on the floor at `at`: a player's car driving through it is healed and uses it up.
engine::GameObject* HealthKitAt(engine::Vector3 at);

// The computer cars' spawner of a level: none, or one over the level's bot spawn points with `count`
// cars (0: as many as the derby's chooser sets).
struct BotSpawnerSpec {
  bool present = false;
  int count = 0;
};

// What every arena, race and challenge level holds besides its ground and its mode's manager: the
// advert and currency services, the round's managers and HUD, the computer cars' spawner, the chase
// camera on its rig, the spawner of the player's car, the level's music and sounds, the camera's drag
// zone and the in-level advert placement. Build the mode's manager first: the car spawner hands the car to it.
ArenaHud RoundFrame(SpawnPointProxy* spawnPoints, BotSpawnerSpec bots);
// The clips the levels' sound player loads from "Sounds"; registered once with the arena scenes.
void RegisterLevelSounds();

}  // namespace scenes::arena
