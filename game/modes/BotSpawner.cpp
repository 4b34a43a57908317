/*
 * Draws computer cars at random from a candidate list, places them one at a time in a coroutine,
 * then watches their health until the last is wrecked. Init prepares the candidates, a start call
 * launches SpawnBots, and SpawnOne builds a car and records it in bots and _carHealths. Update
 * compares the wrecked count with the number of cars expected and starts AllCrashedEnd once.
 * DerbyManager sets botCount before the spawn and takes its living cars from bots at GO.
 */
#include "game/modes/BotSpawner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/math/Random.h"
#include "engine/vehicle/CarAIController.h"
#include "engine/vehicle/CarController.h"
#include "game/foundation/utils/TimeScaleOwner.h"
#include "game/modes/ArenaOnline.h"
#include "game/modes/DerbyManager.h"
#include "game/modes/FallCarsMapGenerator.h"
#include "game/vehicle/camera/VehicleCameraController.h"
#include "game/vehicle/gamemode/CarTemplateInfos.h"
#include "game/vehicle/health_damage/CarHealth.h"

namespace {

constexpr float kSpawnInterval = 0.33f;
constexpr float kSpawnLift = 0.5f;
constexpr float kAllCrashedSlowMotion = 0.2f;
constexpr float kAllCrashedView = 5.f;  // real seconds

// Recurses through the descendants only; the tag of the object passed in is left as it is.
void FixTag(engine::GameObject* car) {
  for (engine::Transform* t : car->transform()->children()) {
    engine::GameObject* g = t->gameObject();
    if (g->CompareTag("Player")) g->SetTag("AI");
    FixTag(g);
  }
}

// The same model serves online rooms; offline a computer car needs no network parts.
void RemoveNetworkParts(engine::GameObject* car) {
  for (const auto& c : car->components()) {
    if (c->IsAlive() && c->TypeName() == "NetworkedView") engine::Destroy(c.get());
  }
}

}  // namespace

void BotSpawner::Init() {
  if (ArenaOnlineMatch()) {
    engine::Destroy(gameObject());
    return;
  }
  // The flag is ORed into the caller's bool, so a true set by another listener survives.
  CarHealthEvents::allBotsCrashed().Add(this, [this](bool& all) { all = all || allBotsCrashed; });
  const size_t n = botCarsPrefabsIndexes.size();
  // Only the length of the scene list matters: its values become 0 to n-1. With five entries and
  // CurrentCar 2, the erase below leaves 0, 1, 3 and 4; a stored index outside the list removes
  // nothing.
  for (size_t i = 0; i < n; ++i) botCarsPrefabsIndexes[i] = static_cast<int>(i);
  const int playerCar = engine::PlayerPrefs::GetInt("CurrentCar", 0);
  if (playerCar >= 0 && static_cast<size_t>(playerCar) < n) {
    botCarsPrefabsIndexes.erase(botCarsPrefabsIndexes.begin() + playerCar);
  }
}

void BotSpawner::Start() { GameInProgress = false; }

void BotSpawner::StartBots(int count) {
  botCount = count;
  StartBotsCor();
}

void BotSpawner::StartBotsCor() {
  // spawning_ is not cleared afterwards, so a spawner runs one spawn, whichever mode asked first.
  if (spawning_) return;
  spawning_ = true;
  StartCoroutine(SpawnBots(Kind::Derby));
}

void BotSpawner::StartBotsFallCars() {
  if (spawning_) return;
  spawning_ = true;
  StartCoroutine(SpawnBots(Kind::FallCars));
}

engine::Routine BotSpawner::SpawnBots(Kind kind) {
  co_await engine::NextFrame{};
  time = 0.f;
  botsCrashed = 0;
  allBotsCrashed = false;
  GameInProgress = true;
  // Read a frame after the start call, so a botCount set in that same frame still counts.
  int wanted = botCount;
  if (wanted > static_cast<int>(SpawnPoints.size()) || wanted > static_cast<int>(botCarsPrefabsIndexes.size())) {
    engine::Debug::LogError("[BotSpawner] " + std::to_string(wanted) + " cars wanted, but the level has " +
                            std::to_string(SpawnPoints.size()) + " spawn points and " +
                            std::to_string(botCarsPrefabsIndexes.size()) + " candidate cars");
    // Each car uses up one spawn point and one candidate, so the shorter list is the limit: 4
    // wanted with 3 points and 5 candidates gives 3.
    wanted = std::min({wanted, static_cast<int>(SpawnPoints.size()), static_cast<int>(botCarsPrefabsIndexes.size())});
  }
  for (int spawned = 0; spawned < wanted;) {
    const int i = engine::Random::Range(0, static_cast<int>(botCarsPrefabsIndexes.size()));
    co_await engine::WaitForSeconds{kSpawnInterval};
    // Read before the increment below, so points are used in list order while the car model is
    // random.
    engine::Transform* point = SpawnPoints[static_cast<size_t>(spawned)].get();
    const int candidate = botCarsPrefabsIndexes[static_cast<size_t>(i)];
    // A failed car still uses up its candidate and its place, so the loop always ends.
    botCarsPrefabsIndexes.erase(botCarsPrefabsIndexes.begin() + i);
    ++spawned;
    engine::GameObject* car = point ? SpawnOne(kind, candidate, point) : nullptr;
    if (!car) continue;
    // The driver goes off one frame after placement; ActivateBots switches drivers on again.
    if (kind == Kind::FallCars) StartCoroutine(DisableDriverNextFrame(car));
  }
  // From here Update expects the cars actually recorded, and DerbyManager stops waiting for more.
  spawnDone_ = true;
}

engine::GameObject* BotSpawner::SpawnOne(Kind kind, int candidate, engine::Transform* point) {
  // Record names count from 1: candidate 0 loads "PrefabCar 1".
  const std::string recordName = "PrefabCar " + std::to_string(candidate + 1);
  auto record = engine::Resources::Load<CarTemplateInfos>(recordName);
  auto model = record ? engine::Resources::Load<engine::Prefab>(record->CarInGameName) : nullptr;
  if (!model) {
    engine::Debug::LogError("[BotSpawner] no car model for \"" + recordName + "\"");
    return nullptr;
  }
  engine::GameObject* car = engine::Instantiate(model);
  FixTag(car);
  car->transform()->SetPositionAndRotation(point->position() + engine::Vector3{0.f, kSpawnLift, 0.f},
                                           point->rotation());
  car->SetActive(true);

  auto* driver = car->GetComponent<engine::CarAIController>();
  // These settings apply only to a driver added here. A driver that came with the model keeps its
  // own, apart from useTargetTag.
  if (!driver) {
    driver = car->AddComponent<engine::CarAIController>();
    if (kind == Kind::Derby) {
      driver->navigatorType = engine::CarAIController::AIType::ChaseTarget;
    } else {
      driver->navigatorType = engine::CarAIController::AIType::FollowWaypoints;
      if (FallCarsMapGenerator* race = FallCarsMapGenerator::Instance()) driver->waypointsContainer = race->RCCwps;
    }
    driver->limitSpeed = true;
    driver->detectorRadius = 500.f;
    driver->tightRayLength = 20.f;
    driver->wideRayLength = 20.f;
  }
  driver->useTargetTag = false;

  auto* health = car->GetComponent<CarHealth>();
  if (health) {
    health->EnableWreck = true;
    _carHealths.emplace_back(health);
  } else {
    // Such a car stays in bots but not in _carHealths, so it is left out of the expected total
    // once spawning is done.
    engine::Debug::LogError("[BotSpawner] " + car->name() + " has no CarHealth; it cannot be wrecked");
  }
  RemoveNetworkParts(car);
  auto* body = car->GetComponent<engine::Rigidbody>();
  bots.emplace_back(body);
  // A car that comes after GO joins the round at once.
  if (DerbyManager* derby = DerbyManager::Instance(); derby && derby->started() && kind == Kind::Derby) {
    // ActivateBots has already run by now, so this car's engine must be started here.
    if (auto* ctrl = car->GetComponent<engine::CarController>()) ctrl->StartEngine(true);
    derby->AddBot(health);
  }
  return car;
}

// Held as a Ref across the wait, so a car destroyed in that frame reads as null and is skipped.
engine::Routine BotSpawner::DisableDriverNextFrame(engine::Ref<engine::GameObject> car) {
  co_await engine::NextFrame{};
  if (!car) co_return;
  if (auto* driver = car->GetComponent<engine::CarAIController>()) driver->SetEnabled(false);
}

void BotSpawner::ActivateBots() {
  for (const auto& body : bots) {
    if (!body) continue;
    if (auto* ctrl = body->GetComponent<engine::CarController>()) ctrl->StartEngine(true);
    if (auto* driver = body->GetComponent<engine::CarAIController>()) driver->SetEnabled(true);
  }
}

void BotSpawner::DeactivateBots() {
  // Stops the round clock in Update; the loop then kills the engines of the cars that are not
  // wrecked.
  GameInProgress = false;
  for (size_t i = 0; i < bots.size(); ++i) {
    engine::Rigidbody* body = bots[i].get();
    if (!body) continue;
    auto* health = body->GetComponent<CarHealth>();
    if (health && health->IsCarWrecked()) continue;
    if (auto* ctrl = body->GetComponent<engine::CarController>()) ctrl->KillEngine();
  }
}

void BotSpawner::Update() {
  // Once set, the flag ends the polling, so AllCrashedEnd is started a single time.
  if (allBotsCrashed) return;
  if (GameInProgress) time += engine::Time::deltaTime();
  int crashed = 0;
  for (const auto& h : _carHealths) {
    // A car that is gone altogether is out of the round as well.
    if (!h || h->IsCarWrecked()) ++crashed;
  }
  botsCrashed = crashed;
  // Spawning may have placed fewer cars than asked (short scene data): those are all there are.
  const int expected = spawnDone_ ? static_cast<int>(_carHealths.size()) : botCount;
  // With 3 asked for and the only placed car wrecked, 1 differs from 3 and the round goes on. The
  // non-zero test keeps an empty list from matching an expected count of 0.
  if (crashed != 0 && crashed == expected) {
    allBotsCrashed = true;
    GameInProgress = false;
    StartCoroutine(AllCrashedEnd());
  }
}

engine::Routine BotSpawner::AllCrashedEnd() {
  TimeScaleOwner::BeginSlowMotion(kAllCrashedSlowMotion);
  // Counted in real seconds: five game seconds at a time scale of 0.2 would last 25.
  co_await engine::WaitForSecondsRealtime{kAllCrashedView};
  if (VehicleCameraController* cam = VehicleCameraController::Instance()) cam->DisableLookAtCameraMode();
  // Only the fall-cars race is won from here; a derby is won through DerbyManager::KillThis.
  if (FallCarsMapGenerator* race = FallCarsMapGenerator::Instance()) race->Win();
  engine::Debug::Log("[BotSpawner] all " + std::to_string(botsCrashed) + " computer cars are wrecked");
}
