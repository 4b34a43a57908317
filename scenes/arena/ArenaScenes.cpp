// The arena locations and the test derby, each a short list on the arena kit.
#include "engine/core/Scene.h"
#include "game/appflow/arenaloaders/SceneNames.h"
#include "scenes/arena/ArenaKit.h"
#include "scenes/arena/ArenaLocations.h"
#include "scenes/carmodels/CarModels.h"

namespace scenes::arena {

namespace {

// Shop coins and crystals by computer cars still alive at the end: index 0 is the win, index k the
// player's place k + 1.
const std::vector<int> kRewards{500, 250, 120, 60, 20};
const std::vector<int> kCrystals{3, 1, 0, 0, 0};

// A walled quarry floor with two jump ramps, barrels and an opening at each end to fall through.
const ArenaLocation kQuarry{
    "ArenaQuarry",
    45.f, 3.f, 14.f,
    {{{-20, 0, -8}, 0.f, 12.f, 2.5f, 8.f}, {{20, 0, 8}, 180.f, 12.f, 2.5f, 8.f}},
    {{-10, 0, 10}, {12, 0, -12}, {0, 0, 25}},
    {{30, 0, -30}},
    {},
    {},
    {{-30, 0, -30}, {-20, 0, -30}, {-10, 0, -30}, {0, 0, 0}, {10, 0, 30}, {20, 0, 30}, {30, 0, 30},
     {-20, 2.5f, 4}, {20, 2.5f, -4}, {35, 0, 0}},
    {},
    kRewards,
    kCrystals,
};

// A harbour pier with open edges all round, a hydraulic press, a spinning hammer and a platform that
// rides along the quay.
const ArenaLocation kHarbour{
    "ArenaHarbour",
    40.f, 0.f, 0.f,
    {{{0, 0, -20}, 0.f, 10.f, 2.f, 10.f}},
    {{-15, 0, 15}, {15, 0, 15}},
    {{-30, 0, 0}},
    {{20, 0, -10}},
    {{0, 0, 10}},
    {{-30, 0, -30}, {-30, 0, 30}, {30, 0, -30}, {30, 0, 30}, {0, 2, -12}, {-20, 0, 0}, {25, 0, 0}, {0, 0, 30}},
    {{{-30, 0.25f, -38}, {30, 0.25f, -38}, 6.f}},
    kRewards,
    kCrystals,
};

// A walled rooftop car park: closed walls, ramps in the corners, two presses and a hammer, and a row of
// coins down the middle.
const ArenaLocation kRooftop{
    "ArenaRooftop",
    35.f, 2.f, 0.f,
    {{{-25, 0, -25}, 45.f, 8.f, 2.f, 8.f}, {{25, 0, 25}, 225.f, 8.f, 2.f, 8.f}},
    {{-15, 0, 0}, {15, 0, 0}},
    {{0, 0, -28}},
    {{-12, 0, 12}, {12, 0, -12}},
    {{15, 0, 15}},
    {{0, 0, -14}, {0, 0, -8}, {0, 0, -2}, {-25, 0, 25}, {25, 0, -25}, {0, 0, 28}, {-28, 0, 0}, {28, 0, 0},
     {-10, 0, -10}},
    {},
    kRewards,
    kCrystals,
};

// The bare test derby: a walled square and nothing else.
const ArenaLocation kDerbyEmpty{
    ArenaScenes::kTestDerby, 35.f, 3.f, 0.f, {}, {}, {}, {}, {}, {}, {}, kRewards, kCrystals,
};

const ArenaLocation* const kLocations[] = {&kQuarry, &kHarbour, &kRooftop};

}  // namespace

const std::vector<LocationEntry>& Locations() {
  static const std::vector<LocationEntry> list = [] {
    std::vector<LocationEntry> out;
    for (const ArenaLocation* l : kLocations) out.push_back({l->scene, static_cast<int>(l->coins.size())});
    return out;
  }();
  return list;
}

std::vector<std::string> LocationScenes() {
  std::vector<std::string> out;
  for (const LocationEntry& e : Locations()) out.push_back(e.scene);
  return out;
}

void Register() {
  carmodels::RegisterCarModels();
  RegisterLevelSounds();
  for (const ArenaLocation* l : kLocations) {
    engine::SceneManager::Register(l->scene, [l](engine::Scene&) { BuildArena(*l); });
  }
  engine::SceneManager::Register(kDerbyEmpty.scene, [](engine::Scene&) { BuildArena(kDerbyEmpty); });
}

}  // namespace scenes::arena
