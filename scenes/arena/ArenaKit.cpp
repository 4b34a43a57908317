/*
 * Turns an ArenaLocation into a playable level. BuildArena lays out what depends on the location:
 * floor, walls, props, coins and spawn points, with the floor's top at y = 0. It then calls
 * RoundFrame, which adds what a round needs on any ground: currency and game managers, computer
 * cars, HUD, camera, the player's car and sound. Spawn points must exist before RoundFrame, and
 * the HUD and camera before the car spawner. Spawners are created switched off, filled in and then
 * switched on, because their creation step uses those values.
 */
#include "scenes/arena/ArenaKit.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/Camera.h"
#include "engine/media/Material.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/core/Resources.h"
#include "game/appflow/CameraShake.h"
#include "game/modes/BotSpawner.h"
#include "game/modes/DerbyManager.h"
#include "game/modes/InGameGUI.h"
#include "game/modes/InGameManager.h"
#include "game/modes/SkyBoxRandomizer.h"
#include "game/modes/coins/tmpCoin.h"
#include "game/modes/coins/tmpCoinCounter.h"
#include "game/modes/derby/DerbyDeathTrigger.h"
#include "game/modes/movers/MoveRigidbody.h"
#include "game/modes/movers/TriggerParent.h"
#include "game/modes/props/ExplodeBarrel.h"
#include "game/modes/props/HealthKit.h"
#include "game/modes/props/PressDamage.h"
#include "game/profile/InGameCurrency.h"
#include "game/vehicle/camera/VehicleCameraController.h"
#include "game/vehicle/gamemode/RCCGameController.h"
#include "game/vehicle/gamemode/SpawnPointProxy.h"
#include "scenes/appflow/AppFlowKit.h"
#include "scenes/arena/ArenaHud.h"
#include "scenes/arena/ArenaLocations.h"
#include "scenes/carmodels/CarModels.h"
#include "scenes/crashtests/CrashTestKit.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace scenes::arena {

namespace {

using crashtests::Block;
using crashtests::TriggerBox;

// Walls stand wholly outside the floor, so this does not reduce the driving area.
constexpr float kWallThickness = 4.f;
// Depth of the kill zone's centre. Its box is 20 tall, so it spans y = -35 to -15, well below the
// floor.
constexpr float kKillZoneDepth = 25.f;
constexpr float kSpawnHeight = 0.6f;
constexpr int kBotSpawnPoints = 4;
constexpr float kCoinHeight = 1.f;
constexpr float kCoinRadius = 1.2f;
// Between the two groups of driving buttons, under the round's panels.
const engine::Vector2 kAdmixAt{0, -420};

void Walls(const ArenaLocation& l) {
  // A location with no wall height is open on all sides, and cars can drive off any edge.
  if (l.wallHeight <= 0.f) return;
  const float s = l.halfSize;
  const float h = l.wallHeight;
  // The centre line lies half a thickness beyond the floor, which puts the inner face exactly on
  // its edge. With halfSize 50 the wall runs from 50 to 54. East and west are 108 long to close
  // the corners; north and south are 100.
  const float edge = s + kWallThickness / 2;
  // East and west closed; north and south with the opening in their middle.
  Block("WallEast", {edge, h / 2, 0}, {kWallThickness, h, 2 * s + 2 * kWallThickness}, "wall");
  Block("WallWest", {-edge, h / 2, 0}, {kWallThickness, h, 2 * s + 2 * kWallThickness}, "wall");
  for (float z : {edge, -edge}) {
    const char* name = z > 0 ? "WallNorth" : "WallSouth";
    if (l.gapWidth <= 0.f) {
      Block(name, {0, h / 2, z}, {2 * s, h, kWallThickness}, "wall");
      continue;
    }
    // Length of the wall on each side of the opening. With halfSize 50 and a gap of 20 it is 40,
    // centred at 30, so it covers 10 to 50. The gap must stay narrower than the floor, or the
    // length drops to zero or below.
    const float piece = s - l.gapWidth / 2;
    for (float side : {-1.f, 1.f}) {
      Block(name, {side * (l.gapWidth / 2 + piece / 2), h / 2, z}, {piece, h, kWallThickness}, "wall");
    }
  }
}

void Ramp(const RampSpec& r) {
  // The slope is in radians, and the length and height are the ramp's horizontal run and rise. A
  // run of 8 with a rise of 6 gives a surface 10 long at about 36.9 degrees.
  const float slope = std::atan2(r.height, r.length);
  const float along = std::sqrt(r.length * r.length + r.height * r.height);
  constexpr float kThickness = 1.f;
  // Euler takes degrees, hence the factor 57.29578. The pitch is negative because a positive turn
  // about x would tip the forward end down.
  const Quaternion turn = Quaternion::Euler(-slope * 57.29578f, r.yaw, 0);
  // Centred so the top face starts at floor level on the lower edge.
  const Vector3 up = turn * Vector3{0, 1, 0};
  const Vector3 forward = Quaternion::Euler(0, r.yaw, 0) * Vector3{0, 0, 1};
  // Goes half the run forward and half the rise up to the middle of the top face, then half a
  // thickness down along the tilted normal to the box centre. For run 8 and rise 6 at the origin
  // with no yaw, the top face's middle is (0, 3, 4).
  const Vector3 center = r.at + forward * (r.length / 2) + Vector3{0, r.height / 2, 0} - up * (kThickness / 2);
  GameObject* g = GameObject::Create("Ramp");
  g->SetTag("Plane");
  g->transform()->SetPositionAndRotation(center, turn);
  g->AddComponent<engine::BoxCollider>()->SetSize({r.width, kThickness, along});
}

void Barrel(Vector3 at) {
  GameObject* g = GameObject::Create("Barrel");
  // Half the box's height of 1.2, so the barrel stands on the given point instead of sinking into
  // it.
  g->transform()->SetPosition(at + Vector3{0, 0.6f, 0});
  g->AddComponent<engine::Rigidbody>()->SetMass(20.f);
  g->AddComponent<engine::BoxCollider>()->SetSize({0.8f, 1.2f, 0.8f});
  GameObject* intact = GameObject::Create("Intact", g->transform());
  GameObject* fx = GameObject::Create("Explosion", g->transform());
  // Hidden until the barrel component, which receives both children below, has a use for it.
  fx->SetActive(false);
  auto* b = g->AddComponent<ExplodeBarrel>();
  b->Barrel = intact;
  b->ExplosionEffect = fx;
}

// A press block that rises and falls over the floor, crushing what is under it.
void Press(Vector3 at) {
  GameObject* g = GameObject::Create("Press");
  g->transform()->SetPosition(at + Vector3{0, 5.f, 0});
  // Kinematic, so gravity and cars cannot move the block; only its mover does.
  g->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  g->AddComponent<engine::BoxCollider>()->SetSize({4, 1, 4});
  g->AddComponent<PressDamage>();
  auto* mover = g->AddComponent<MoveRigidbody>();
  // Equal to the position set above, so the block does not jump when it starts to move. Being 1
  // thick, its underside travels from 4.5 down to 1.4 above the given point.
  mover->StartPosition = at + Vector3{0, 5.f, 0};
  mover->FinishPosition = at + Vector3{0, 1.9f, 0};
  mover->Duration = 1.5f;
  mover->DelayAtFinishPosition = 1.f;
}

// A bar spinning low over the floor that swats cars.
void Hammer(Vector3 at) {
  GameObject* g = GameObject::Create("Hammer");
  // The bar is 1 thick, so it sweeps the band from 0.4 to 1.4 above the given point.
  g->transform()->SetPosition(at + Vector3{0, 0.9f, 0});
  g->AddComponent<engine::Rigidbody>();
  g->AddComponent<engine::BoxCollider>()->SetSize({14, 1, 1});
  g->AddComponent<RotateRigidbody>()->m_EulerAngleVelocity = {0, 60, 0};
  Block("HammerPost", at + Vector3{0, 0.5f, 0}, {1, 1, 1}, "wall");
}

void Platform(const MoverSpec& m) {
  GameObject* g = GameObject::Create("Platform");
  g->transform()->SetPosition(m.from);
  g->AddComponent<engine::Rigidbody>();
  g->AddComponent<engine::BoxCollider>()->SetSize({8, 0.5f, 8});
  auto* mover = g->AddComponent<MoveRigidbody>();
  mover->StartPosition = m.from;
  mover->FinishPosition = m.to;
  mover->Duration = m.duration;
  GameObject* zone = GameObject::Create("Ride", g->transform());
  // A trigger 2 tall centred at 1.2 begins 0.2 above the platform's centre, while the deck's top
  // is at 0.25. The small overlap makes sure that whatever stands on the deck touches the zone. As
  // a child it travels with the platform.
  zone->transform()->SetLocalPosition({0, 1.2f, 0});
  auto* box = zone->AddComponent<engine::BoxCollider>();
  box->SetSize({7.8f, 2, 7.8f});
  box->SetIsTrigger(true);
  zone->AddComponent<TriggerParent>();
}

// Returns null for a location without coins, so the caller has to check before using the counter.
// The counter is added last, when all coins already hang under its object.
tmpCoinCounter* Coins(const ArenaLocation& l) {
  if (l.coins.empty()) return nullptr;
  GameObject* root = GameObject::Create("Coins");
  for (const Vector3& p : l.coins) {
    GameObject* c = GameObject::Create("Coin", root->transform());
    c->transform()->SetPosition(p + Vector3{0, kCoinHeight, 0});
    auto* s = c->AddComponent<engine::SphereCollider>();
    s->SetIsTrigger(true);
    s->SetRadius(kCoinRadius);
    c->AddComponent<tmpCoin>();
  }
  return root->AddComponent<tmpCoinCounter>();
}

SpawnPointProxy* SpawnPoints(const ArenaLocation& l) {
  GameObject* points = GameObject::Create("SpawnPoints");
  auto* proxy = points->AddComponent<SpawnPointProxy>();
  // Cars start at 60 percent of the way to the edge: 30 from the centre when halfSize is 50. The
  // player stands at negative z without rotation and so looks at the middle.
  const float r = l.halfSize * 0.6f;
  GameObject* p = GameObject::Create("PlayerSpawn", points->transform());
  p->transform()->SetPosition({0, kSpawnHeight, -r});
  proxy->playerSpawnPosition.emplace_back(p->transform());
  // The computer cars start round the far side, facing the middle.
  for (int i = 0; i < kBotSpawnPoints; ++i) {
    // Dividing by one more than the count keeps the cars off the ends of the half circle: four
    // points give 36, 72, 108 and 144 degrees. The sine is positive for all of them, so they stand
    // on the half opposite the player.
    const float angle = 180.f / (kBotSpawnPoints + 1) * static_cast<float>(i + 1);
    const float rad = angle * 0.0174533f;
    GameObject* b = GameObject::Create("BotSpawn", points->transform());
    const Vector3 at{r * std::cos(rad), kSpawnHeight, r * std::sin(rad)};
    // The yaw is taken from the vector back to the centre. For the first point at radius 30, about
    // (24.3, 17.6), it is about -126 degrees, which looks at the origin.
    b->transform()->SetPositionAndRotation(at, Quaternion::Euler(0, std::atan2(-at.x, -at.z) * 57.29578f, 0));
    proxy->botSpawnPosition.emplace_back(b->transform());
  }
  return proxy;
}

// The clips are created on the first call and shared by later ones, so the returned reference
// stays valid for the whole run.
const std::vector<std::shared_ptr<engine::AudioClip>>& LevelMusic() {
  static const std::vector<std::shared_ptr<engine::AudioClip>> tracks{
      engine::AudioClip::Create("Arena Drive", 96.f), engine::AudioClip::Create("Arena Rush", 84.f),
      engine::AudioClip::Create("Arena Night", 102.f)};
  return tracks;
}

std::shared_ptr<engine::AudioClip> LevelMusicBattle() {
  static const auto battle = engine::AudioClip::Create("Arena Battle", 72.f);
  return battle;
}

}  // namespace

void RegisterLevelSounds() {
  // What the levels' sound player finds in "Sounds".
  for (auto [name, seconds] : {std::pair{"Horn", 0.8f}, {"Crash", 1.1f}, {"Countdown", 0.4f}, {"Engine", 2.f}}) {
    const std::string clip = name;
    // Registers a factory under a path such as "Sounds/Horn", not a finished clip. The lambda
    // copies the name and length because the loop's variables are gone by the time it can run.
    engine::Resources::RegisterRecord<engine::AudioClip>(
        "Sounds/" + clip, [clip, seconds] { return engine::AudioClip::Create(clip, seconds); });
  }
}

// The trigger sphere has radius 1 and sits 0.8 up, so it reaches slightly below the given point
// and leaves no gap at floor level.
GameObject* HealthKitAt(Vector3 at) {
  GameObject* g = GameObject::Create("HealthKit");
  g->transform()->SetPosition(at + Vector3{0, 0.8f, 0});
  auto* s = g->AddComponent<engine::SphereCollider>();
  s->SetIsTrigger(true);
  s->SetRadius(1.f);
  g->AddComponent<HealthKit>();
  return g;
}

void BuildArena(const ArenaLocation& l) {
  Block("Floor", {0, -0.5f, 0}, {2 * l.halfSize, 1.f, 2 * l.halfSize}, "Plane");
  Walls(l);
  // Eight half sizes wide against the floor's two: with halfSize 50 it reaches 200 from the
  // centre, 150 beyond the edge, so a car flying off at speed still lands in it.
  GameObject* kill = TriggerBox("KillZone", {0, -kKillZoneDepth, 0}, {l.halfSize * 8, 20.f, l.halfSize * 8});
  kill->AddComponent<DerbyDeathTrigger>();
  for (const RampSpec& r : l.ramps) Ramp(r);
  for (const Vector3& p : l.barrels) Barrel(p);
  for (const Vector3& p : l.healthKits) HealthKitAt(p);
  for (const Vector3& p : l.presses) Press(p);
  for (const Vector3& p : l.hammers) Hammer(p);
  for (const MoverSpec& m : l.platforms) Platform(m);
  tmpCoinCounter* coins = Coins(l);
  SpawnPointProxy* proxy = SpawnPoints(l);

  auto* sky = GameObject::Create("Sky")->AddComponent<SkyBoxRandomizer>();
  sky->mat = engine::Material::Create("Skybox", "Skybox/Cubemap");
  sky->textures = {"SkyDay", "SkyDusk", "SkyOvercast"};
  // Gets its reward tables and the number of locations before the round's own objects are built.
  auto* derby = GameObject::Create("DerbyManager")->AddComponent<DerbyManager>();
  derby->placeRewards = l.placeRewards;
  derby->placeGolds = l.placeGolds;
  derby->locationsCount = static_cast<int>(Locations().size());
  // A count of 0 asks for computer cars but keeps the spawner's own default number. The HUD is
  // made inside this call, so the coin counter can get its label only afterwards.
  ArenaHud hud = RoundFrame(proxy, {true, 0});
  // The free-ride panel counts the level's coins.
  if (coins) coins->label = hud.gui->txtFreeride;
}

// The proxy must already hold its spawn points, because both position lists are read here. Returns
// the HUD so the caller can bind level-specific parts to it.
ArenaHud RoundFrame(SpawnPointProxy* proxy, BotSpawnerSpec bots) {
  appflow::AddAdvertGates();
  GameObject::Create("InGameCurrency")->AddComponent<InGameCurrency>();
  GameObject::Create("InGameManager")->AddComponent<InGameManager>();
  if (bots.present) {
    GameObject* spawnerObject = GameObject::Create("BotSpawner");
    spawnerObject->SetActive(false);  // its creation step reads the candidate list set below
    auto* spawner = spawnerObject->AddComponent<BotSpawner>();
    spawner->SpawnPoints = proxy->GetSpawnPosition(SpawnPositionType::Bots);
    if (bots.count > 0) spawner->botCount = bots.count;
    // One zero entry for each car model, so the list follows the model table when that grows.
    spawner->botCarsPrefabsIndexes.assign(carmodels::Specs().size(), 0);
    spawnerObject->SetActive(true);
  }

  // Built before the adverts and the drag zone, which are attached to its canvas and buttons.
  ArenaHud hud = BuildArenaHud();
  appflow::AddCameraDragZone(hud.canvas);
  appflow::AddAdsByTimer(hud.gui->hud.get(), hud.repairVideo, nullptr, hud.gui->btnX2.get());
  appflow::AddAdmixPlacement(hud.gui->hud.get(), kAdmixAt);

  // Two objects, so that two movements can add up: the chase controller moves the rig, while
  // shaking moves only the camera below it.
  GameObject* rig = GameObject::Create("CameraRig");
  GameObject* cam = GameObject::Create("MainCamera", rig->transform());
  cam->SetTag("MainCamera");
  cam->AddComponent<engine::Camera>();
  // Hard hits on the player's car shake the camera under the rig the chase camera moves.
  cam->AddComponent<CameraShake>();
  auto* chase = rig->AddComponent<VehicleCameraController>();

  // The car spawner places its car when it is created: its spawn points and camera come first.
  GameObject* spawnerOfCar = GameObject::Create("RCCGameController");
  spawnerOfCar->SetActive(false);
  auto* rcc = spawnerOfCar->AddComponent<RCCGameController>();
  rcc->SpawnPositions = proxy->GetSpawnPosition(SpawnPositionType::SinglePlayer);
  rcc->cameraController = chase;
  // Creates the player's car, so it has to follow both assignments above.
  spawnerOfCar->SetActive(true);

  appflow::AddGameSoundMixer(LevelMusic(), LevelMusicBattle());
  appflow::AddSoundPlayer();
  return hud;
}

}  // namespace scenes::arena
