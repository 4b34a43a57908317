/*
 * Turns a Map description into a live scene and supplies the helpers that fill such descriptions.
 * Prefab recipes for mission zones, gates and coins are registered by name first, because the
 * mission and coin builders later load them by those names. One build call then lays the ground,
 * puts down the player's car, and hands that car to the camera, the car container, the canvas and
 * the guide. The remaining builders read only the Map, and most of them leave quietly when their
 * list is empty. Some objects are found again by name, so names such as "CameraRig", "Start" and
 * "Canvas/HUD" are part of the wiring.
 */
#include "scenes/freemode/MapKit.h"

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/media/Camera.h"
#include "engine/media/Material.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/vehicle/CarAIController.h"
#include "game/appflow/WaypointArrow.h"
#include "game/appflow/sceneloader/SceneLoader.h"
#include "game/modes/carcontainer/CarContainer.h"
#include "game/modes/MissionsContainer.h"
#include "game/modes/PlayerScript.h"
#include "game/modes/freemode/FreemodeBots.h"
#include "game/modes/mapcoins/CoinsContainer.h"
#include "game/modes/mapcoins/HudControls.h"
#include "game/modes/missions_checkpoints/CheckPointsContainer.h"
#include "game/modes/missions_checkpoints/MissionController.h"
#include "game/modes/missions_checkpoints/MissionTriggers.h"
#include "game/modes/fractures/CarReseter.h"
#include "game/modes/fractures/MaterialAnimators.h"
#include "game/modes/fractures/Placement.h"
#include "game/modes/procedural/MeshView.h"
#include "game/modes/trickscore/CoinCollectedAnim.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/camera/VehicleCameraController.h"
#include "game/vehicle/gamemode/SpawnPointProxy.h"
#include "scenes/carmodels/CarModels.h"
#include "scenes/crashtests/CrashTestKit.h"
#include "scenes/freemode/FreeModeCanvas.h"
#include "scenes/rampjump/RampJumpServices.h"
#include "scenes/style/CanvasStyle.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
namespace mesh = Gameplay::MapUtils::MeshGeneration;

namespace scenes::freemode {

namespace {

// The coin recipe is registered and loaded under this one name, so both uses must keep going
// through the constant.
constexpr const char* kCoin = "FreeModeCoin";
constexpr const char* kDefaultCar = "KNIGHT";
// Width across the road, height, and depth along the drive. The visible gate panels take their
// width from x, so widening the zone widens what the driver sees too.
const Vector3 kZoneSize{12.f, 6.f, 4.f};
const Vector3 kStartZoneSize{10.f, 6.f, 10.f};
// Twice the side of the drawn coin, so a car picks a coin up without having to hit its middle.
constexpr float kCoinRadius = 1.6f;
constexpr float kCoinSide = 0.8f;
constexpr float kBonusCoinRadius = 3.f;
constexpr float kCrateMass = 40.f;
constexpr float kWallBreakSpeed = 8.f;
// Putting a car on a mission point resets it on its wheels turned 15 degrees right: the start points
// face that much left of the course, so the car stands on it.
constexpr float kResetTurn = 15.f;

std::shared_ptr<engine::Material> Paint(const std::string& name, engine::Color c) {
  auto m = engine::Material::Create(name);
  m->SetColor(c);
  return m;
}

// A flat generated mesh shown on `g`, facing -z in its local frame.
void ShowGenerated(GameObject* g, std::shared_ptr<mesh::AbstractMeshGenerator> generator, mesh::MeshView::MeshType type,
                   std::shared_ptr<engine::Material> material) {
  // The type must match the generator passed in: Quad with a quad generator, Hexagon with a
  // hexagon one. Coins share a single generator between many views, so don't alter a shared one to
  // suit a single object.
  g->AddComponent<engine::MeshFilter>();
  g->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
  auto* view = g->AddComponent<mesh::MeshView>();
  view->meshType = type;
  view->meshGenerator = std::move(generator);
}

// A flat arrow lying along its parent's forward axis, a generated quad.
GameObject* ArrowShape(GameObject* parent, std::shared_ptr<engine::Material> paint) {
  GameObject* shape = GameObject::Create("Arrow", parent->transform());
  // Minus half the 0.6 width centres the quad on the parent's axis, since its local origin lies on
  // its side edge. The quarter turn about x then lays its 2.4 height flat along the forward axis.
  shape->transform()->SetLocalPosition({-0.3f, 0, -1.f});
  shape->transform()->SetLocalRotation(Quaternion::Euler(90, 0, 0));
  auto quad = std::make_shared<mesh::QuadMeshGenerator>();
  quad->width = 0.6f;
  quad->height = 2.4f;
  ShowGenerated(shape, quad, mesh::MeshView::MeshType::Quad, std::move(paint));
  return shape;
}

// Makes `root` a trigger that cars drive through. The box is raised by half its height so that it
// stands on the object's origin: a 6 high zone on a point at y 0.5 spans 0.5 to 6.5.
void Zone(GameObject& root, Vector3 size) {
  auto* box = root.AddComponent<engine::BoxCollider>();
  box->SetSize(size);
  box->SetCenter({0, size.y / 2, 0});
  box->SetIsTrigger(true);
}

// Heading in degrees, where 0 looks along +z and 90 along +x, hence x before z in atan2. Height is
// ignored. From (0, 0) to (50, 50) in x and z gives 45; two equal points give 0.
float YawTowards(Vector3 from, Vector3 to) {
  return std::atan2(to.x - from.x, to.z - from.z) * 57.29578f;
}

// Builds the car with the given id, or the first spec when no id matches, so a misspelt id shows
// up as another car rather than as an error. The object is named after the spec really used. The
// spec list must not be empty.
GameObject* Car(const std::string& id, Vector3 at, float yaw, const std::string& tag, engine::Transform* parent) {
  const auto& specs = carmodels::Specs();
  const carmodels::CarModelSpec* spec = &specs.front();
  for (const auto& s : specs) {
    if (id == s.id) spec = &s;
  }
  GameObject* car = GameObject::Create(spec->id, parent);
  car->transform()->SetPositionAndRotation(at, Quaternion::Euler(0, yaw, 0));
  carmodels::BuildCarModel(*car, *spec);
  // Set after the model is built, so this tag replaces whatever the model builder may have put on
  // the root.
  car->SetTag(tag);
  return car;
}

// Lays the points out as numbered children in driving order, and adds the container once they are
// all in place. The one container is then shared by every car on the loop.
engine::CarWaypointsContainer* Loop(const std::string& name, const std::vector<Vector3>& points) {
  GameObject* g = GameObject::Create(name);
  for (size_t i = 0; i < points.size(); ++i) {
    GameObject::Create("Waypoint" + std::to_string(i), g->transform())->transform()->SetPosition(points[i]);
  }
  return g->AddComponent<engine::CarWaypointsContainer>();
}

// A running test drive decides the car before the player's own choice does; an empty id from
// either falls back to the default. The callers that take the result also accept null.
CarPhysicsController* PlayerCar(const Map& map) {
  std::string id = GameData::IsTestDrive() ? GameData::TestDriveCar() : GameData::PlayerCar();
  if (id.empty()) id = kDefaultCar;
  GameObject* car = Car(id, map.spawn, map.spawnYaw, "Player", nullptr);
  car->AddComponent<PlayerScript>();  // keeps its "Player" tag when its hit points start
  // The mission arrow rides above the car and turns toward the next checkpoint.
  GameObject* arrowRoot = GameObject::Create("MissionArrow", car->transform());
  arrowRoot->transform()->SetLocalPosition({0, 2.6f, 0});
  auto* arrow = arrowRoot->AddComponent<WaypointArrow>();
  GameObject* shape = ArrowShape(arrowRoot, Paint("MissionArrow", {1.f, 0.55f, 0.05f, 1}));
  arrow->arrow = shape;
  // Only the shape is hidden. The root that carries the WaypointArrow stays active, so the
  // component can still run and show the shape through its `arrow` field.
  shape->SetActive(false);
  return car->GetComponent<CarPhysicsController>();
}

// Even without a car the rig and camera are made, only with no target. GarageDoor looks the camera
// up by the path "CameraRig/MainCamera", so the two names and the parenting must stay.
void ChaseCamera(CarPhysicsController* car) {
  GameObject* rig = GameObject::Create("CameraRig");
  GameObject* cam = GameObject::Create("MainCamera", rig->transform());
  cam->SetTag("MainCamera");
  cam->AddComponent<engine::Camera>();
  auto* chase = rig->AddComponent<VehicleCameraController>();
  if (car) {
    chase->target = car->transform();
    chase->_playerCarController = car;
    // Starts the rig 8 behind the car and 3 above it, so the first frame already looks right: a
    // car at (0, 1, -250) facing +z puts the rig at (0, 4, -258).
    rig->transform()->SetPosition(car->transform()->position() - car->transform()->forward() * 8.f + Vector3(0, 3, 0));
  }
}

// Records the pose the player's car was built with, so the spawn point and the car's first place
// agree.
void SpawnPoints(const Map& map) {
  GameObject* points = GameObject::Create("SpawnPoints");
  auto* proxy = points->AddComponent<SpawnPointProxy>();
  GameObject* p = GameObject::Create("PlayerSpawn", points->transform());
  p->transform()->SetPositionAndRotation(map.spawn, Quaternion::Euler(0, map.spawnYaw, 0));
  proxy->playerSpawnPosition.emplace_back(p->transform());
}

// Builds each mission as a parent whose children are its course points in order, start first and
// finish last. The points are made before the checkpoint container and the controller are added,
// so both find a complete course.
void Missions(const Map& map) {
  if (map.missions.empty()) return;
  GameObject* holder = GameObject::Create("Missions");
  holder->AddComponent<MissionsContainer>();
  auto startZone = engine::Resources::Load<engine::Prefab>(MissionController::kStartZone);
  for (const Mission& m : map.missions) {
    GameObject* g = GameObject::Create("Mission" + std::to_string(m.id), holder->transform());
    for (size_t i = 0; i < m.points.size(); ++i) {
      GameObject* point = GameObject::Create(i == 0 ? "Start" : "Point" + std::to_string(i), g->transform());
      const bool last = i + 1 == m.points.size();
      // Each point faces the next one; the last has no next and keeps the heading of the leg that
      // reaches it. A mission therefore needs at least two points, as a lone one would read index
      // i - 1 below zero. On a lane running straight up +z every yaw is 0, except the start's,
      // which becomes -15.
      float yaw = last ? YawTowards(m.points[i - 1], m.points[i]) : YawTowards(m.points[i], m.points[i + 1]);
      if (i == 0) yaw -= kResetTurn;
      point->transform()->SetPositionAndRotation(m.points[i], Quaternion::Euler(0, yaw, 0));
    }
    g->AddComponent<CheckPointsContainer>();
    auto* mission = g->AddComponent<MissionController>();
    mission->MissionId = m.id;
    mission->Mission_Reward1 = m.reward1;
    mission->Mission_Reward2 = m.reward2;
    mission->Mission_Reward3 = m.reward3;
    mission->Mission_Time2 = m.time2;
    mission->Mission_Time3 = m.time3;
    // Every mission stands open in the map, its start zone on its start point.
    engine::Transform* start = g->transform()->Find("Start");
    // The zone hangs under the start point and takes its pose, the 15 degree turn included. A
    // mission without points has no "Start" child and gets no zone.
    if (startZone && start) engine::Instantiate(startZone, start->position(), start->rotation(), start);
  }
}

// Only works out where the coins lie; the container receives the prefab and the list of positions.
void Coins(const Map& map) {
  if (map.coins.empty()) return;
  GameObject* holder = GameObject::Create("Coins");
  auto* coins = holder->AddComponent<CoinsContainer>();
  coins->coinPrefab = engine::Resources::Load<engine::Prefab>(kCoin);
  for (const CoinLine& line : map.coins) {
    for (int i = 0; i < line.count; ++i) {
      // Dividing by count - 1 puts a coin on both ends of the line: 4 coins from z 0 to z 90 land
      // at 0, 30, 60 and 90. A single coin sits at the line's start, which also avoids dividing by
      // zero, and a count of 0 adds none.
      const float t = line.count > 1 ? static_cast<float>(i) / static_cast<float>(line.count - 1) : 0.f;
      coins->coinsPositions.push_back(line.from + (line.to - line.from) * t);
    }
  }
}

// A bonus coin: the car that passes through sets off its pick-up, which pays at the end of its animation.
// The coin is built at the map's origin and moved onto its place by its marker when the map starts.
void BonusCoins(const Map& map) {
  // Static, so the hexagon is made on the first call and shared by all bonus coins. Its side is
  // 1.2, half as large again as an ordinary coin's.
  static auto shape = [] {
    auto hex = std::make_shared<mesh::HexagonMeshGenerator>();
    hex->sideLength = kCoinSide * 1.5f;
    return hex;
  }();
  auto pickUpClip = std::make_shared<engine::AnimatorController>("CoinPickUp");
  pickUpClip->AddState({"CoinCollected", 0.6f, false, 1.f, "", {"AnimFinished"}});
  for (size_t i = 0; i < map.bonusCoins.size(); ++i) {
    GameObject* coin = GameObject::Create("BonusCoin" + std::to_string(i));
    GameObject* place = GameObject::Create("Place", coin->transform());
    // The coin's root is still at the origin here, so this local position equals the map position
    // that the marker has to pass on to its parent.
    place->transform()->SetLocalPosition(map.bonusCoins[i]);
    place->AddComponent<SetParentPosition>();
    auto* sphere = coin->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(kBonusCoinRadius);
    sphere->SetIsTrigger(true);
    GameObject* face = GameObject::Create("Face", coin->transform());
    ShowGenerated(face, shape, mesh::MeshView::MeshType::Hexagon, Paint("BonusCoin", {1.f, 0.9f, 0.3f, 1}));
    GameObject* pickUp = GameObject::Create("PickUp", coin->transform());
    // Switched off before its components are added, so the pick-up waits until the trigger below
    // activates it.
    pickUp->SetActive(false);
    pickUp->AddComponent<engine::Animator>()->runtimeAnimatorController = pickUpClip;
    pickUp->AddComponent<CoinCollectedAnim>();
    auto* zone = coin->AddComponent<PlayerTriggerEvent>();
    engine::Ref<GameObject> faceRef(face), pickUpRef(pickUp);
    // The callback holds references and tests each before use, so it does nothing for a part that
    // has been destroyed by then.
    zone->onPlayerEnter.push_back([faceRef, pickUpRef] {
      if (faceRef) faceRef->SetActive(false);
      if (pickUpRef) pickUpRef->SetActive(true);
    });
  }
}

// All the traffic follows one shared loop, each car from its own listed place, with its speed
// capped. A map without traffic gets neither the loop nor the holder.
void Traffic(const Map& map) {
  if (map.traffic.empty()) return;
  auto* loop = Loop("TrafficLoop", map.trafficLoop);
  GameObject* holder = GameObject::Create("CityTraffic");
  holder->AddComponent<CityBotsContainer>();
  for (const CarAt& c : map.traffic) {
    GameObject* car = Car(c.car, c.at, c.yaw, "AI", holder->transform());
    auto* ai = car->AddComponent<engine::CarAIController>();
    ai->waypointsContainer = loop;
    ai->limitSpeed = true;
    ai->maximumSpeed = 40.f;
  }
}

// Prepares a pool rather than the bots themselves: spawn points, a wanted count and one inactive
// car per listed id. The pool may be larger than the count, as on "FREEMODE", with four cars for
// two bots.
void Bots(const Map& map) {
  if (map.bots <= 0) return;
  auto* loop = Loop("BotLoop", map.botLoop);
  GameObject* holder = GameObject::Create("FreemodeBots");
  auto* bots = holder->AddComponent<FreemodeBotsContainer>();
  bots->waypointsContainer = loop;
  bots->BotsCount = map.bots;
  for (const CarAt& s : map.botSpawns) {
    GameObject* p = GameObject::Create("BotSpawn", holder->transform());
    p->transform()->SetPositionAndRotation(s.at, Quaternion::Euler(0, s.yaw, 0));
    bots->SpawnPoints.emplace_back(p->transform());
  }
  for (const std::string& id : map.botCars) {
    // The pool car is built far below the ground, away from everything on the map, and is switched
    // off once its driver has been given the loop.
    GameObject* car = Car(id, {0, -50, 0}, 0, "AI", holder->transform());
    car->AddComponent<engine::CarAIController>()->waypointsContainer = loop;
    car->SetActive(false);
  }
}

void Target(const Map& map) {
  if (!map.explodingTarget) return;
  GameObject* holder = GameObject::Create("ExplodingTarget");
  holder->AddComponent<ExplodeCarsContainer>();
  // The candidates the stored "carName" may name; the one named is parked in the middle of the hall.
  for (const auto& spec : carmodels::Specs()) {
    // Every model is built on the same spot, so at most one of them may be active at a time; the
    // rest would stand inside it.
    GameObject* car = Car(spec.id, {0, 1, 40}, 90, "AI", holder->transform());
    car->SetActive(false);
  }
}

void Props(const Map& map) {
  GameObject* pieces = GameObject::Create("Fragments");
  for (size_t i = 0; i < map.breakable.size(); ++i) {
    const Block& b = map.breakable[i];
    // All walls share the one "Fragments" parent for their pieces.
    crashtests::BreakableWall("BreakableWall" + std::to_string(i), b.center, b.size, pieces->transform(),
                              kWallBreakSpeed, false);
  }
  for (size_t i = 0; i < map.crates.size(); ++i) {
    // Crates are 1.5 cubes placed by their centre: y 0.75 stands on the ground and y 2.25 rests on
    // a crate below.
    GameObject* crate = crashtests::Block("Crate" + std::to_string(i), map.crates[i], {1.5f, 1.5f, 1.5f});
    crate->AddComponent<engine::Rigidbody>()->SetMass(kCrateMass);
  }
  // The parked cars stand aside while a mission runs and come back to their places repaired.
  GameObject* parked = map.parked.empty() ? nullptr : GameObject::Create(kParkedCars);
  // The parent is null only when the list is empty, and then this loop never runs, so it is not
  // dereferenced.
  for (size_t i = 0; i < map.parked.size(); ++i) {
    const CarAt& c = map.parked[i];
    Car(c.car, c.at, c.yaw, "AI", parked->transform())->AddComponent<CarReseter>();
  }
  for (const Vector3& z : map.fallZones) {
    // Twice the ground's size in both directions, so a car that clears the edge wall still falls
    // into it. On an 800 by 800 map it reaches 400 past each edge.
    crashtests::TriggerBox("FallZone", z, {map.ground.x * 2, 4, map.ground.y * 2})->AddComponent<RespawnBotTrigger>();
  }
}

// Picture boards on the buildings: a flip-book of an advert sheet, or a screen whose shader runs on time.
void Billboards(const Map& map) {
  constexpr float kWidth = 16.f, kHeight = 8.f;
  for (size_t i = 0; i < map.billboards.size(); ++i) {
    const Billboard& b = map.billboards[i];
    GameObject* board = GameObject::Create("Billboard" + std::to_string(i));
    // The generated quad faces -z; the board is turned so that side faces its way.
    board->transform()->SetPositionAndRotation(b.at, Quaternion::Euler(0, b.yaw + 180.f, 0));
    GameObject* face = GameObject::Create("Face", board->transform());
    // Half the width to the side centres the quad on the board. As the offset is local to the
    // turned board, it holds for any yaw.
    face->transform()->SetLocalPosition({-kWidth / 2, 0, 0});
    auto quad = std::make_shared<mesh::QuadMeshGenerator>();
    quad->width = kWidth;
    quad->height = kHeight;
    auto paint = Paint("Billboard" + std::to_string(i), {0.9f, 0.9f, 0.95f, 1});
    if (b.flipBook) paint->SetMainTexture("AdvertSheet");
    ShowGenerated(face, quad, mesh::MeshView::MeshType::Quad, paint);
    if (b.flipBook) {
      auto* sheet = face->AddComponent<ScAnimTexSheet>();
      sheet->frX = 4.f;
      sheet->frY = 2.f;
      sheet->waitTime = 0.5f;
    } else {
      face->AddComponent<AnimMatObject>();
    }
  }
}

void World(const Map& map) {
  // A slab 1 thick centred at -0.5 puts its top at y 0, the level from which the heights in the
  // map lists are measured.
  GameObject* ground = crashtests::Block("Ground", {0, -0.5f, 0}, {map.ground.x, 1, map.ground.y}, "Plane");
  (void)ground;
  // A low wall round the map keeps the cars on it.
  const float hx = map.ground.x / 2, hz = map.ground.y / 2;
  // Each edge wall is 2 high and centred at y 1, so it stands on the ground from 0 to 2, along the
  // line where the ground ends.
  crashtests::Block("EdgeNorth", {0, 1, hz}, {map.ground.x, 2, 1});
  crashtests::Block("EdgeSouth", {0, 1, -hz}, {map.ground.x, 2, 1});
  crashtests::Block("EdgeEast", {hx, 1, 0}, {1, 2, map.ground.y});
  crashtests::Block("EdgeWest", {-hx, 1, 0}, {1, 2, map.ground.y});
  for (size_t i = 0; i < map.blocks.size(); ++i) {
    crashtests::Block("Building" + std::to_string(i), map.blocks[i].center, map.blocks[i].size);
  }
  for (size_t i = 0; i < map.ramps.size(); ++i) {
    const RampAt& r = map.ramps[i];
    GameObject* at = GameObject::Create("RampAt" + std::to_string(i));
    GameObject* ramp = crashtests::Ramp("Ramp" + std::to_string(i), 0.f, r.length, r.height);
    // The ramp keeps its own pose relative to the pivot. Moving the pivot afterwards carries the
    // ramp to its foot point and turns it about that point, not about its middle.
    ramp->transform()->SetParent(at->transform(), false);
    at->transform()->SetPositionAndRotation(r.foot, Quaternion::Euler(0, r.yaw, 0));
  }
}

// The older guide: gates shown one at a time, an arrow over the car toward the current one, and a
// single bot that the first gate wakes.
void Guide(const Map& map, CarPhysicsController* car, const CanvasParts& ui) {
  // Without gates there is nothing to guide to, so the text box is hidden and no bot, arrow or
  // start listener is made.
  if (map.guideGates.empty()) {
    if (ui.guideBack) ui.guideBack->SetActive(false);
    return;
  }
  BotLoader* loader = nullptr;
  if (!map.loaderCars.empty()) {
    GameObject* holder = GameObject::Create("BotLoader");
    // The holder stays off while the cars are collected, so the loader does not start on a
    // half-filled list; it is switched on again after the loop.
    holder->SetActive(false);
    loader = holder->AddComponent<BotLoader>();
    for (const CarAt& c : map.loaderCars) {
      GameObject* bot = Car(c.car, c.at, c.yaw, "AI", holder->transform());
      bot->AddComponent<engine::CarAIController>()->navigatorType = engine::CarAIController::AIType::ChaseTarget;
      bot->SetActive(false);
      loader->cars.emplace_back(bot);
    }
    holder->SetActive(true);
  }
  GameObject* g = GameObject::Create("CheckpointGuide");
  // Off for the same reason: the guide starts only when its texts and the whole list of gates are
  // in place.
  g->SetActive(false);
  auto* guide = g->AddComponent<CPController>();
  guide->missionText = ui.guideText;
  guide->MissionTextBack = ui.guideBack;
  engine::Ref<CPController> guideRef(guide);
  engine::Ref<BotLoader> loaderRef(loader);
  for (size_t i = 0; i < map.guideGates.size(); ++i) {
    GameObject* gate = GameObject::Create("Gate" + std::to_string(i), g->transform());
    gate->transform()->SetPosition(map.guideGates[i]);
    Zone(*gate, kZoneSize);
    auto* zone = gate->AddComponent<PlayerTriggerEvent>();
    // Every gate moves the guide on. The first one has a second callback that wakes the bot, and
    // without loader cars that reference is empty and the callback does nothing.
    zone->onPlayerEnter.push_back([guideRef] {
      if (guideRef) guideRef->NextCP();
    });
    if (i == 0) {
      zone->onPlayerEnter.push_back([loaderRef] {
        if (loaderRef) loaderRef->EnableBot();
      });
    }
    GameObject* face = GameObject::Create("Face", gate->transform());
    face->transform()->SetLocalPosition({-kZoneSize.x / 2, 0, 0});
    auto quad = std::make_shared<mesh::QuadMeshGenerator>();
    quad->width = kZoneSize.x;
    quad->height = 0.6f;
    ShowGenerated(face, quad, mesh::MeshView::MeshType::Quad, Paint("GuideGate", {1.f, 0.85f, 0.1f, 1}));
    // Gates start hidden and are listed in course order, which is the order the guide steps
    // through.
    gate->SetActive(false);
    guide->CheckPoints.emplace_back(gate->transform());
  }
  g->SetActive(true);
  // The guide's arrow rides over the car; the free-mode start shows it and starts the guide.
  GameObject* arrow = GameObject::Create("GuideArrow", car ? car->transform() : nullptr);
  // 0.6 higher than the mission arrow, so the two don't lie in each other when both are shown.
  // Without a car the arrow has no parent.
  arrow->transform()->SetLocalPosition({0, 3.2f, 0});
  ArrowShape(arrow, Paint("GuideArrow", {1.f, 0.85f, 0.1f, 1}));
  arrow->AddComponent<ArrowScript>();
  engine::Ref<GameObject> arrowRef(arrow);
  // This click is the only thing here that starts the guide; on a canvas without the button it
  // stays idle.
  if (ui.startFreeMode) {
    ui.startFreeMode->onClick.AddListener(guide, [guideRef, arrowRef] {
      if (arrowRef) arrowRef->SetActive(true);
      if (guideRef) guideRef->StartCP();
    });
  }
}

// A button back to the garage, put on the screen over the garage's door as the map starts.
void GarageDoor(const Map& map) {
  // Only the first door in the list gets a button; further entries are ignored.
  if (map.garageDoor.empty()) return;
  GameObject* door = GameObject::Create("GarageDoor");
  door->transform()->SetPosition(map.garageDoor.front());
  GameObject* canvas = GameObject::Find("Canvas");
  GameObject* hud = GameObject::Find("Canvas/HUD");
  GameObject* cam = GameObject::Find("CameraRig/MainCamera");
  // Depends on the camera and the canvas having been built already. If one of the three is not
  // found, the door object stays and no button is made.
  if (!canvas || !hud || !cam) return;
  // The position given here is only a placeholder, since SetBtnBackPosition places the button from
  // the door, the camera and the canvas set below.
  GameObject* button = crashtests::AddButton(hud, "Garage", {0, 0}, [] {
    if (SceneLoader* loader = SceneLoader::Instance.get()) loader->LoadLevelByName(std::string("Garage"));
  });
  style::StyleButton(button, style::ButtonRole::Normal, "Garage");
  auto* place = button->AddComponent<SetBtnBackPosition>();
  place->c = canvas;
  place->uiCam = cam->GetComponent<engine::Camera>();
  place->target = door;
}

}  // namespace

// Fills a square of (2 * cells) by (2 * cells) buildings, each `cell` minus `road` wide, so `cell`
// must be larger than `road`. With cell 80 and road 24 a building is 56 wide and the first one
// spans 52 to 108; the next begins at 132, which leaves the 24 wide road. Leaving out index 0
// makes the two main roads wider, from -52 to 52.
std::vector<Block> StreetGrid(float cell, float road, int cells, float height) {
  std::vector<Block> out;
  const float size = cell - road;
  for (int i = -cells; i <= cells; ++i) {
    for (int j = -cells; j <= cells; ++j) {
      if (i == 0 || j == 0) continue;  // the two main roads cross at the centre
      out.push_back({{i * cell, height / 2, j * cell}, {size, height, size}});
    }
  }
  return out;
}

std::vector<CoinLine> CoinLines(const std::vector<std::pair<Vector3, Vector3>>& lines, int total) {
  std::vector<CoinLine> out;
  const int n = static_cast<int>(lines.size());
  for (int i = 0; i < n; ++i) {
    // The first total % n lines take one coin more, so the counts add up to exactly `total`: 10
    // coins on 3 lines give 4, 3 and 3. With no lines the loop does not run, so nothing is divided
    // by zero and no coins are placed.
    const int count = total / n + (i < total % n ? 1 : 0);
    out.push_back({lines[static_cast<size_t>(i)].first, lines[static_cast<size_t>(i)].second, count});
  }
  return out;
}

// Must run before a map is built, as Missions and Coins load these recipes by name. Register calls
// it once ahead of all the maps.
void RegisterResources() {
  engine::Resources::RegisterPrefab(MissionController::kStartZone, [](GameObject& root) {
    Zone(root, kStartZoneSize);
    root.AddComponent<MissionStartTrigger>();
  });
  for (const char* name : {MissionController::kCheckPointZone, MissionController::kFinishZone}) {
    // Compared as a string, so the text decides and not the pointer. The result is captured by
    // value because the recipe is used after this loop has ended.
    const bool finish = std::string(name) == MissionController::kFinishZone;
    engine::Resources::RegisterPrefab(name, [finish](GameObject& root) {
      Zone(root, kZoneSize);
      root.AddComponent<CheckPointTrigger>();
      // A gate the driver sees: a generated panel across the road.
      GameObject* gate = GameObject::Create("Gate", root.transform());
      // Centres the panel across the zone. It stands at the zone's foot, only 0.6 high, so it
      // marks the line without blocking the view.
      gate->transform()->SetLocalPosition({-kZoneSize.x / 2, 0, 0});
      auto quad = std::make_shared<mesh::QuadMeshGenerator>();
      quad->width = kZoneSize.x;
      quad->height = 0.6f;
      ShowGenerated(gate, quad, mesh::MeshView::MeshType::Quad,
                    Paint(finish ? "FinishGate" : "CheckPointGate", finish ? engine::Color{0.1f, 0.8f, 0.2f, 1}
                                                                            : engine::Color{0.1f, 0.6f, 1.f, 1}));
    });
  }
  // Static because the recipe below outlives this function; it also lets all coins use one
  // generator instead of making one each.
  static auto coinShape = [] {
    auto hex = std::make_shared<mesh::HexagonMeshGenerator>();
    hex->sideLength = kCoinSide;
    return hex;
  }();
  engine::Resources::RegisterPrefab(kCoin, [](GameObject& root) {
    auto* sphere = root.AddComponent<engine::SphereCollider>();
    sphere->SetRadius(kCoinRadius);
    sphere->SetIsTrigger(true);
    root.AddComponent<CoinTrigger>();
    GameObject* face = GameObject::Create("Face", root.transform());
    // Only the drawn face is raised. The trigger sphere stays centred on the coin's root, down at
    // the height of the coin line.
    face->transform()->SetLocalPosition({0, 1.2f, 0});
    ShowGenerated(face, coinShape, mesh::MeshView::MeshType::Hexagon, Paint("Coin", {1.f, 0.8f, 0.1f, 1}));
  });
}

// The order matters: the car has to exist before the camera, the container, the canvas and the
// guide that are given it.
void BuildMap(const Map& map) {
  rampjump::EnsureServices();
  World(map);
  SpawnPoints(map);
  CarPhysicsController* car = PlayerCar(map);
  ChaseCamera(car);
  GameObject::Create("SceneLoader")->AddComponent<SceneLoader>();
  GameObject* holder = GameObject::Create("CarContainer");
  holder->transform()->SetPositionAndRotation(map.spawn, Quaternion::Euler(0, map.spawnYaw, 0));
  auto* container = holder->AddComponent<CarContainer>();
  container->currCarControllerV3 = car;
  container->AddScoreCounter = true;  // tricks and crashes score on the free-mode maps
  Props(map);
  Billboards(map);
  Traffic(map);
  Bots(map);
  Target(map);
  Coins(map);
  BonusCoins(map);
  Missions(map);
  // The canvas is built here, as an argument, so this call is needed even on maps without guide
  // gates. It must also stay ahead of GarageDoor, which searches for the finished "Canvas/HUD".
  Guide(map, car, BuildCanvas(map.name, car));
  GarageDoor(map);
}

}  // namespace scenes::freemode
