/*
 * Holds the trial maps as rows of data and turns a row into a playable scene. Register ties each
 * map name to a builder; when that scene is built, MapNamed finds the row and Build lays out
 * ground, props, spawn points, camera, player car and canvas in turn. The row's derby flag decides
 * whether computer cars or score counting are set up. DerbyTrials is a separate career list that
 * refers to the two derby arenas by name.
 */
#include "scenes/trials/TrialMaps.h"

#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/fracture/PreFracturedGeometry.h"
#include "engine/media/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/appflow/sceneloader/SceneLoader.h"
#include "game/modes/MissionCanvas.h"
#include "game/modes/PlayerScript.h"
#include "game/modes/carcontainer/CarContainer.h"
#include "game/modes/carcontainer/DerbyBotsContainer.h"
#include "game/modes/derby/DerbyDeathTrigger.h"
#include "game/modes/fractures/CarDeformer.h"
#include "game/modes/fractures/Placement.h"
#include "game/modes/fractures/TimedDestruction.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/camera/VehicleCameraController.h"
#include "game/vehicle/gamemode/SpawnPointProxy.h"
#include "game/vehicle/health_damage/VehicleDamageForRCC.h"
#include "scenes/appflow/MenuKit.h"
#include "scenes/crashtests/CrashTestKit.h"
#include "scenes/rampjump/RampJumpServices.h"
#include "scenes/trials/TrialCanvas.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace scenes::trials {

namespace {

constexpr float kWallHeight = 3.f;
constexpr float kWallThickness = 2.f;

// Yaw is in degrees about the vertical, and 0 faces +z. The spawn rows all face the arena's
// centre: a car at z -40 has yaw 0 and one at x -40 has yaw 90.
struct Pose {
  Vector3 at;
  float yaw;
};
// The position is the box's centre, so a box standing on the ground needs a y of half its height,
// such as 1.5 for a block 3 high.
struct Box {
  Vector3 at, size;
  float yaw = 0.f;
};
// There is no y because ramps stand at ground level; x and z mark the middle of the ramp's length,
// the point it turns about.
struct RampSpec {
  float x, z, yaw, length, height;
};
struct Wreck {
  Pose pose;
  const char* model;
  int dents;  // random impacts before play
};

// Rows are filled by position, so the order of these fields is part of the table's format: a new
// field belongs at the end with a default, as openNorth has, or every row must change.
struct Map {
  const char* name;
  float size;                    // square arena, metres a side
  std::vector<Pose> player;      // the player's spawn points
  std::vector<Pose> bots;        // the computer cars' spawn points
  std::vector<Box> blocks;       // concrete blocks
  std::vector<RampSpec> ramps;
  std::vector<Box> crates;       // breakable crates
  std::vector<Wreck> wrecks;     // parked, pre-dented cars
  bool derby;
  bool openNorth = false;        // the north side is a bare edge over a drop that wrecks what falls
};

// The table is built on the first call and lives until the program ends, so the returned reference
// can be kept. The comparison is by text, not by pointer.
const Map& MapNamed(const std::string& name) {
  static const std::vector<Map> maps = {
      {kDerbyArena1, 120.f,
       {{{0, 1, -40}, 0}},
       {{{0, 1, 40}, 180}, {{-40, 1, 0}, 90}, {{40, 1, 0}, -90}},
       {{{-25, 1, -25}, {4, 2, 4}}, {{25, 1, 25}, {4, 2, 4}}, {{25, 1, -25}, {4, 2, 4}, 45}, {{-25, 1, 25}, {4, 2, 4}, 45}},
       {},
       {{{-12, 1, 12}, {2, 2, 2}}, {{12, 1, -12}, {2, 2, 2}}},
       {},
       true,
       true},
      {kDerbyArena2, 160.f,
       {{{-55, 1, -55}, 45}},
       {{{55, 1, 55}, -135}, {{55, 1, -55}, -45}, {{-55, 1, 55}, 135}},
       {{{0, 1.5f, 0}, {10, 3, 10}}, {{-40, 1, 0}, {2, 2, 14}}, {{40, 1, 0}, {2, 2, 14}}},
       {{0, -30, 0, 14, 2.5f}, {0, 30, 180, 14, 2.5f}},
       {{{-20, 1, -20}, {2, 2, 2}}, {{20, 1, 20}, {2, 2, 2}}, {{20, 1, -20}, {2, 2, 2}}},
       {},
       true},
      {kCrashArena, 240.f,
       {{{0, 1, -90}, 0}},
       {},
       {{{-60, 1.5f, 40}, {20, 3, 2}}, {{60, 1.5f, 40}, {20, 3, 2}}, {{0, 2, 100}, {60, 4, 3}}},
       {{0, -20, 0, 20, 3.f}, {-70, -40, 30, 16, 4.f}, {70, -40, -30, 16, 4.f}},
       {{{-8, 1, 60}, {2, 2, 2}}, {{-4, 1, 60}, {2, 2, 2}}, {{0, 1, 60}, {2, 2, 2}}, {{4, 1, 60}, {2, 2, 2}},
        {{8, 1, 60}, {2, 2, 2}}, {{-2, 3, 60}, {2, 2, 2}}, {{2, 3, 60}, {2, 2, 2}}},
       {{{{-30, 1, 20}, 90}, "L04", 6}, {{{30, 1, 20}, -90}, "GAZ24", 10}, {{{0, 1, 85}, 180}, "Van_1", 4}},
       false},
  };
  for (const Map& m : maps) {
    if (name == m.name) return m;
  }
  // An unknown name gets the first row, DerbyArena1, so callers never have to handle a missing
  // map.
  return maps.front();
}

// The floor and the walls round it, all tagged as the ground the dummy lands on. An open side drops
// to a lower floor through the derby's kill zone, so a car pushed over the edge is wrecked.
void Arena(float size, bool openNorth) {
  // The slab is 1 thick and centred at -0.5, which puts its top at y 0, the level all other
  // heights are measured from.
  GameObject* floor = crashtests::Block("Floor", {0, -0.5f, 0}, {size, 1.f, size}, "Plane");
  (void)floor;
  const float half = size / 2.f;
  // The north wall must stay first, because an open arena leaves it out by starting the loop at
  // index 1. Walls are centred on the floor's edge, so half their thickness stands inside: a 120 m
  // arena is clear up to 59 m from the centre.
  const Box walls[] = {{{0, kWallHeight / 2, half}, {size, kWallHeight, kWallThickness}},
                       {{0, kWallHeight / 2, -half}, {size, kWallHeight, kWallThickness}},
                       {{half, kWallHeight / 2, 0}, {kWallThickness, kWallHeight, size}},
                       {{-half, kWallHeight / 2, 0}, {kWallThickness, kWallHeight, size}}};
  for (size_t i = openNorth ? 1 : 0; i < std::size(walls); ++i) crashtests::Block("Wall", walls[i].at, walls[i].size, "wall");
  if (!openNorth) return;
  constexpr float kDrop = 12.f, kReach = 40.f;
  // The lower floor's top lies at -12 and it begins right at the arena's edge. For size 120 it
  // covers z 60 to 100 and reaches 20 m past each side, to catch cars that leave at an angle.
  crashtests::Block("Drop", {0, -kDrop - 0.5f, half + kReach / 2}, {size + kReach, 1.f, kReach}, "Plane");
  // The zone is 10 high around y -6, so it spans -11 to -1. The metre left free at the top keeps
  // it from touching a car that is still driving on the arena floor.
  crashtests::TriggerBox("KillZone", {0, -kDrop / 2, half + kReach / 2}, {size + kReach, kDrop - 2.f, kReach})
      ->AddComponent<DerbyDeathTrigger>();
}

void Blocks(const std::vector<Box>& blocks) {
  for (const Box& b : blocks) {
    GameObject* g = crashtests::Block("Block", b.at, b.size, "wall");
    g->transform()->SetRotation(Quaternion::Euler(0, b.yaw, 0));
  }
}

void Ramps(const std::vector<RampSpec>& ramps) {
  for (const RampSpec& r : ramps) {
    GameObject* holder = GameObject::Create("RampHolder");
    GameObject* ramp = crashtests::Ramp("Ramp", -r.length / 2, r.length, r.height);
    // The ramp is parented while the holder is still at the origin, so its built pose becomes its
    // local pose, and placing the holder then moves and turns it as one. A ramp of length 14
    // starts at -7, so it turns about its middle.
    ramp->transform()->SetParent(holder->transform(), true);
    holder->transform()->SetPositionAndRotation({r.x, 0, r.z}, Quaternion::Euler(0, r.yaw, 0));
  }
}

// Crates that burst into their pre-made pieces when hit hard; the pieces clear themselves away.
void Crates(const std::vector<Box>& crates) {
  GameObject* props = GameObject::Create("Crates");
  for (size_t i = 0; i < crates.size(); ++i) {
    GameObject* crate = GameObject::Create("Crate" + std::to_string(i), props->transform());
    // The parent sits at the origin, so these local positions are also world positions. A crate
    // row's yaw is not applied.
    crate->transform()->SetLocalPosition(crates[i].at);
    crate->AddComponent<engine::BoxCollider>()->SetSize(crates[i].size);
    auto* geometry = crate->AddComponent<engine::PreFracturedGeometry>();
    // Two cuts' worth of pieces along each axis gives 2 x 2 x 2 = 8 pieces per crate.
    geometry->piecesX = geometry->piecesY = 2;
    geometry->piecesZ = 2;
    geometry->piecesMass = 80.f;
    crate->AddComponent<SetFracturesPosition>();
    geometry->onBroken.Add(crate, [](GameObject* pieces, engine::Rigidbody*) {
      // The timer goes on the pieces, not the crate, and is skipped when the break hands over no
      // pieces object.
      if (pieces) pieces->AddComponent<SelfDestructionByTimer>();
    });
  }
}

// A parked model dented before play; it stays a heavy, harmless obstacle.
void Wrecks(const std::vector<Wreck>& wrecks) {
  for (const Wreck& w : wrecks) {
    auto prefab = engine::Resources::Load<engine::Prefab>(w.model);
    // A model that cannot be loaded is left out, and the rest of the map is still built.
    if (!prefab) continue;
    GameObject* car = engine::Instantiate(prefab, w.pose.at, Quaternion::Euler(0, w.pose.yaw, 0));
    car->SetTag("AI");
    if (auto* ctrl = car->GetComponent<CarPhysicsController>()) ctrl->runEngineAtAwake = false;
    GameObject* dents = GameObject::Create("PreDamage", car->transform());
    // The object is off while the deformer gets its car and ranges, and is switched on last.
    // Anything the component does on waking therefore finds its settings complete; turning it on
    // earlier could run it with defaults.
    dents->SetActive(false);
    auto* deformer = dents->AddComponent<CarDeformer>();
    deformer->vehicleDamageForRcc = car->GetComponent<VehicleDamageForRCC>();
    deformer->destructionCount = w.dents;
    deformer->minVelocityMagnitude = 6.f;
    deformer->maxVelocityMagnitude = 14.f;
    deformer->minContactPointMagnitude = 0.8f;
    deformer->maxContactPointMagnitude = 2.f;
    deformer->minSpeed = 10.f;
    deformer->maxSped = 25.f;
    dents->SetActive(true);
  }
}

// The points are added in row order, with player and computer cars in separate lists. Each one
// carries the row's yaw as well as its position, so a car's starting direction comes from here.
void SpawnPoints(const Map& m) {
  GameObject* points = GameObject::Create("SpawnPoints");
  auto* proxy = points->AddComponent<SpawnPointProxy>();
  for (const Pose& p : m.player) {
    GameObject* g = GameObject::Create("PlayerSpawn", points->transform());
    g->transform()->SetPositionAndRotation(p.at, Quaternion::Euler(0, p.yaw, 0));
    proxy->playerSpawnPosition.emplace_back(g->transform());
  }
  for (const Pose& p : m.bots) {
    GameObject* g = GameObject::Create("BotSpawn", points->transform());
    g->transform()->SetPositionAndRotation(p.at, Quaternion::Euler(0, p.yaw, 0));
    proxy->botSpawnPosition.emplace_back(g->transform());
  }
}

// The selected car's model, or the shared car when the profile names none the build has.
// A derby's car starts its engine at the start panel's start; elsewhere the car is ready at once.
CarPhysicsController* PlayerCar(bool engineAtStart) {
  CarPhysicsController* car = nullptr;
  if (auto prefab = engine::Resources::Load<engine::Prefab>(GameData::PlayerCar())) {
    GameObject* g = engine::Instantiate(prefab, {0, 1, 0}, Quaternion::identity);
    car = g->GetComponent<CarPhysicsController>();
  }
  // The car is still null both when the model is not found and when it has no
  // CarPhysicsController, so either case ends with the shared car and the lines below can use it
  // unchecked.
  if (!car) car = rampjump::DrivenCar({0, 1, 0});
  car->gameObject()->SetTag("Player");
  car->gameObject()->AddComponent<PlayerScript>();
  car->runEngineAtAwake = engineAtStart;
  return car;
}

// The order matters where one part needs another: the car exists before CarContainer is pointed at
// it, and the spawn points are in place before either container is created. The canvas comes last,
// over a finished scene.
void Build(const Map& m) {
  rampjump::EnsureServices();
  GameObject::Create("SceneLoader")->AddComponent<SceneLoader>();
  Arena(m.size, m.openNorth);
  Blocks(m.blocks);
  Ramps(m.ramps);
  Crates(m.crates);
  Wrecks(m.wrecks);
  SpawnPoints(m);

  GameObject* rig = GameObject::Create("CameraRig");
  GameObject::Create("MainCamera", rig->transform())->AddComponent<engine::Camera>();
  rig->AddComponent<VehicleCameraController>();

  CarPhysicsController* car = PlayerCar(!m.derby);
  GameObject* holder = GameObject::Create("CarContainer");
  auto* container = holder->AddComponent<CarContainer>();
  container->currCarControllerV3 = car;
  container->AddScoreCounter = !m.derby;
  if (m.derby) {
    auto* derby = GameObject::Create("DerbyBotsContainer")->AddComponent<DerbyBotsContainer>();
    // Three models match the three computer-car spawn points in each derby arena.
    derby->freeForAllBots = {"GAZ24", "L4x4", "Van_1"};
  }
  MakeTrialCanvas(m.derby);
}

}  // namespace

// The list is built once, on the first call, and the same one is returned after that. Ids run from
// 0 to 14, and even ids use the first arena.
const std::vector<DerbyTrialData>& DerbyTrials() {
  static const std::vector<DerbyTrialData> trials = [] {
    std::vector<DerbyTrialData> out;
    const char* models[] = {"L04", "L06", "GAZ24", "Golf", "L4x4", "Van_1", "Tocus", "Jero", "U4x4"};
    for (int i = 0; i < 15; ++i) {
      DerbyTrialData t;
      t.DerbyTialId = i;
      t.DerbyMapName = i % 2 == 0 ? kDerbyArena1 : kDerbyArena2;
      const int bots = 1 + i / 5;  // one computer car in the first five trials, three in the last five
      // Taking neighbouring models keeps a trial from repeating one. The remainder wraps at the
      // array's nine entries: trial 8 has two cars, index 8 "U4x4" and then index 0 "L04". The 9
      // must change with the array.
      for (int b = 0; b < bots; ++b) t.DerbyTrialBotNames.emplace_back(models[(i + b) % 9]);
      // Rewards rise by 150 a trial, from 250 for the first to 2350 for the last.
      t.Reward = 250.f + 150.f * static_cast<float>(i);
      out.push_back(std::move(t));
    }
    return out;
  }();
  return trials;
}

void Register() {
  for (const char* name : kTrialMaps) {
    // The name is captured as a pointer, which stays valid because the names are string literals.
    // The row is looked up when the scene is built, not at registration.
    engine::SceneManager::Register(name, [name](engine::Scene&) { Build(MapNamed(name)); });
  }
}

}  // namespace scenes::trials
