#pragma once
// The free-mode map kit: a map is a short list of what stands where (streets of buildings, ramps, parked
// cars, city traffic, roaming bots, coins, breakable walls and crates, missions with their points), and
// BuildMap turns it into the scene with the player's car, its chase camera, the car container and the
// free-mode canvas (mission panels, start panel, coin progress, driving buttons).
#include <string>
#include <vector>

#include "engine/core/math/Math.h"

namespace scenes::freemode {

// The maps, in the order the garage lists them; "CRASHARENA1" is also the test-drive map.
inline const std::vector<std::string> kMaps{"FREEMODE",           "city",       "test_angar", "NEWFREEMODE",
                                            "FREEMODE_INDUSTRIAL", "CRASHARENA1"};

struct Block {  // a building, wall or curb
  engine::Vector3 center, size;
};
struct RampAt {  // rises along its yaw from its foot
  engine::Vector3 foot;
  float yaw, length, height;
};
struct CarAt {
  std::string car;  // a car id of the constants table
  engine::Vector3 at;
  float yaw = 0.f;
};
struct Billboard {  // a picture board facing the street
  engine::Vector3 at;  // the middle of its lower edge
  float yaw;           // the direction it faces
  bool flipBook;       // a sheet of pictures shown in turn, else a screen whose shader runs on time
};
struct CoinLine {  // `count` coins evenly from `from` to `to`
  engine::Vector3 from, to;
  int count;
};
struct Mission {
  int id;
  float reward1, reward2, reward3;  // base rewards, paid twice
  int time2, time3;                 // seconds for two and three stars
  std::vector<engine::Vector3> points;  // the start, the checkpoints, the finish
  float yaw = 0.f;                      // the heading at the start
};
struct Map {
  std::string name;
  engine::Vector2 ground{600, 600};
  engine::Vector3 spawn{0, 1, 0};
  float spawnYaw = 0.f;
  std::vector<Block> blocks;
  std::vector<RampAt> ramps;
  std::vector<CarAt> parked;              // standing cars that dent and break up
  std::vector<CarAt> traffic;             // city traffic driving a loop, indestructible
  std::vector<engine::Vector3> trafficLoop;
  int bots = 0;                           // roaming bots, one chasing the player at a time
  std::vector<std::string> botCars;       // candidates (the player's own model is never taken)
  std::vector<CarAt> botSpawns;
  std::vector<engine::Vector3> botLoop;
  std::vector<CoinLine> coins;
  std::vector<engine::Vector3> bonusCoins;  // coins that pay at the end of their pick-up, again each visit
  std::vector<Block> breakable;           // walls that fracture
  std::vector<engine::Vector3> crates;    // loose crates
  std::vector<Mission> missions;
  bool explodingTarget = false;           // the stored "carName" parked as a heavy exploding target
  std::vector<engine::Vector3> fallZones; // zones that put a fallen car back on a spawn point
  std::vector<Billboard> billboards;
  // Where the garage's door is: a button back to the garage stands over it on the screen at the start.
  std::vector<engine::Vector3> garageDoor;
  // The older checkpoint guide: gates shown one at a time behind an arrow; the first wakes the single bot.
  std::vector<engine::Vector3> guideGates;
  std::vector<CarAt> loaderCars;  // the single bot's candidates, all on the first one's place
};

// The holder of a map's parked cars.
inline constexpr const char* kParkedCars = "ParkedCars";

void BuildMap(const Map& map);
// The trigger zones of the missions and the map coin, registered once.
void RegisterResources();

// Streets on a grid: blocks of buildings between roads `road` wide, `cells` per side of the centre.
std::vector<Block> StreetGrid(float cell, float road, int cells, float height);
// `n` coins spread over the lines, in order, adding up to exactly `total`.
std::vector<CoinLine> CoinLines(const std::vector<std::pair<engine::Vector3, engine::Vector3>>& lines, int total);

}  // namespace scenes::freemode
