#pragma once
// The arena kit: one location is a short list of what stands where, and BuildArena turns it into a
// level: the floor with its walls (and gaps to fall through), the kill zone under it, ramps, hazards,
// movers and coins, the spawn points, the round's managers, the HUD, the chase camera and the spawner
// of the player's car. The same level plays the derby ("IsDerby" 1) and free ride (0).
#include <string>
#include <vector>

#include "engine/core/math/Vector3.h"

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

}  // namespace scenes::arena
