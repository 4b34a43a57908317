/*
 * Places the local player's networked car and tells the code that waits for it. Start opens the
 * message queue and spawns at once for a derby, or after a short wait in other modes; SpawnPose
 * picks the place and SpawnCar builds the car and fills PlayerCar, PlayerController and
 * PlayerCarHealth. NotifySpawned then runs the callbacks queued through
 * AddCallbackOnPlayerCarSpawn and reports the scene as loaded to the party controller. A respawn
 * reuses SpawnCar but raises onPlayerCarRespawned instead.
 */
#include "game/multiplayer/MultiplayerSpawners.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/math/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/RuntimeEpoch.h"
#include "engine/core/Scene.h"
#include "engine/net/NetworkedView.h"
#include "engine/vehicle/CarSceneManager.h"
#include "game/multiplayer/MultiplayerExtensions.h"
#include "game/multiplayer/MultiplayerPartyController.h"
#include "game/multiplayer/OnlineCallbacks.h"
#include "game/multiplayer/RoomClientChannel.h"
#include "game/multiplayer/match/OnlineSkinSync.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/gamemode/CarTemplateInfos.h"
#include "game/vehicle/gamemode/OnlineSkinner.h"
#include "game/vehicle/gamemode/RunEngineAtAwake.h"
#include "game/vehicle/health_damage/CarHealth.h"

using MPC = MultiplayerPartyController;

std::vector<MultiplayerSpawners::Pending>& MultiplayerSpawners::pending() {
  static std::vector<Pending> list;
  static engine::RuntimeEpoch epoch;
  if (epoch.Renewed()) {
    list.clear();
    // Waiting entries whose owner went away with a scene are removed, because no car may ever
    // spawn to flush them.
    engine::SceneManager::sceneUnloaded().Add([](const std::string&) {
      std::erase_if(pending(), [](const Pending& p) { return !p.owner; });
    });
  }
  return list;
}

engine::Event<>& MultiplayerSpawners::onPlayerCarRespawned() {
  static engine::Event<> e;
  return e;
}

void MultiplayerSpawners::AddCallbackOnPlayerCarSpawn(engine::Object* owner, std::function<void()> action) {
  MultiplayerSpawners* s = Instance();
  // With a car already standing the action runs inside this call, so callers must be ready for it
  // before they register.
  if (s && s->PlayerCar) {
    action();
    return;
  }
  auto& list = pending();
  std::erase_if(list, [](const Pending& p) { return !p.owner; });
  list.push_back({owner, std::move(action)});
}

MultiplayerSpawners::Pose MultiplayerSpawners::DerbyPose(const engine::Vector3& center, float radius, int index,
                                                         int count) {
  // Spreads the cars evenly on the circle: with 4 players, index 1 stands at 360 / 4 * 1 = 90
  // degrees. A count of 0 gives angle 0 and avoids the division.
  const float angle = count > 0 ? 360.f / static_cast<float>(count) * static_cast<float>(index) : 0.f;
  const engine::Vector3 dir = engine::Quaternion::Euler(0.f, angle, 0.f) * engine::Vector3::forward;
  Pose p;
  p.position = center + dir * radius;
  // Each car faces the centre.
  p.rotation = engine::Quaternion::LookRotation(center - p.position, engine::Vector3::up);
  return p;
}

int MultiplayerSpawners::FarthestPoint(const std::vector<engine::Vector3>& points,
                                       const std::vector<engine::Vector3>& cars) {
  // -1 tells the caller that there is no point to choose.
  if (points.empty()) return -1;
  // Without cars there is no distance to compare, so the pick is random.
  if (cars.empty()) return engine::Random::Range(0, static_cast<int>(points.size()));
  int best = 0;
  float bestDistance = -1.f;
  for (size_t i = 0; i < points.size(); ++i) {
    float nearest = std::numeric_limits<float>::max();
    for (const auto& c : cars) nearest = std::min(nearest, engine::Vector3::Distance(points[i], c));
    // The point whose nearest car is farthest away wins: nearest distances of 5, 12 and 8 give
    // index 1. The strict test keeps the first of equal points, and the start at -1 lets even a
    // distance of 0 be taken.
    if (nearest > bestDistance) {
      bestDistance = nearest;
      best = static_cast<int>(i);
    }
  }
  return best;
}

void MultiplayerSpawners::Awake() {
  // In single player the object goes away before the base Awake runs for it.
  if (!MultiplayerExtensions::IsMultiplayer()) {
    engine::Destroy(gameObject());
    return;
  }
  ComponentSingleton::Awake();
}

void MultiplayerSpawners::Start() {
  // Whoever started the match scene's load paused the room's messages until a car can take them.
  OnlineCallbacks::Client().SetMessageQueueRunning(true);
  if (PlayerCar) return;  // a car handed in already stands
  if (!MultiplayerExtensions::GetPartyController()) {
    engine::Debug::LogError("Missing MultiplayerPartyController!");
    engine::Destroy(gameObject());
    return;
  }
  if (MPC::ModeInMultiplayer != MPC::MultiplayerMode::Derby) {
    // Only the derby has its car when Start returns; elsewhere it comes 0.2 s later, so other code
    // should register a callback and not read PlayerCar early.
    StartCoroutine(SpawnLater(0.2f));
    return;
  }
  if (SpawnCar()) NotifySpawned();
}

engine::Routine MultiplayerSpawners::SpawnLater(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  if (SpawnCar()) NotifySpawned();
}

engine::Vector3 MultiplayerSpawners::Center() const {
  return spawnCenter ? spawnCenter->position() : transform()->position();
}

MultiplayerSpawners::Pose MultiplayerSpawners::SpawnPose() const {
  if (MPC::ModeInMultiplayer == MPC::MultiplayerMode::Derby) {
    std::vector<int> actors;
    if (const engine::net::Room* room = OnlineCallbacks::Client().CurrentRoom()) {
      for (const auto& p : room->players) actors.push_back(p.actorNumber);
    }
    // Sorting by actor number gives a player the same index whatever order the room lists its
    // players in, so the devices agree on places without a message as long as they see the same
    // players.
    std::sort(actors.begin(), actors.end());
    const int me = OnlineCallbacks::Client().LocalActorNumber();
    const auto it = std::find(actors.begin(), actors.end(), me);
    // A device not found in the list takes place 0.
    const int index = it == actors.end() ? 0 : static_cast<int>(it - actors.begin());
    return DerbyPose(Center(), radius, index, static_cast<int>(actors.size()));
  }
  // The centre is the fallback when no spawn point is set.
  Pose pose{Center(), engine::Quaternion::identity};
  std::vector<engine::Vector3> points;
  for (const auto& t : carsSpawnPositions) {
    if (t) points.push_back(t->position());
  }
  std::vector<engine::Vector3> cars;
  for (const auto& car : engine::CarSceneManager::allVehicles()) {
    if (car) cars.push_back(car->transform()->position());
  }
  // Only the point's position counts: free-ride cars keep the world axes.
  if (int i = FarthestPoint(points, cars); i >= 0) pose.position = points[static_cast<size_t>(i)];
  return pose;
}

bool MultiplayerSpawners::SpawnCar() {
  const Pose pose = SpawnPose();
  const int index = engine::PlayerPrefs::GetInt("CurrentCar", 0);
  // The saved index counts from 0 and the records from 1, so index 0 loads "PrefabCar 1".
  const std::string recordName = "PrefabCar " + std::to_string(index + 1);
  auto record = engine::Resources::Load<CarTemplateInfos>(recordName);
  if (!record) {
    engine::Debug::LogError("[MultiplayerSpawners] no car description \"" + recordName + "\"");
    return false;
  }
  engine::GameObject* car = RoomClientChannel::Instantiate(record->CarInGameName, pose.position, pose.rotation, false);
  if (!car) {
    engine::Debug::LogError("[MultiplayerSpawners] could not create the networked car \"" + record->CarInGameName + "\"");
    return false;
  }
  car->SetName(record->CarInGameName);
  auto* controller = car->GetComponent<CarPhysicsController>();
  auto* health = car->GetComponent<CarHealth>();
  // Tested before PlayerCar is set, so a car lacking either part is never published as the
  // player's.
  if (!controller || !health) {
    engine::Debug::LogError("[MultiplayerSpawners] MissingComponentException: " + car->name() +
                            " lacks CarPhysicsController or CarHealth");
    return false;
  }
  PlayerCar = car;
  car->SetTag("Player");
  if (auto* skin = car->GetComponent<OnlineSkinSync>()) {
    // The synced skin comes first; the plain skinner is used directly only on a car without
    // OnlineSkinSync.
    skin->SetSkinMe(index);
  } else if (auto* skinner = car->GetComponent<OnlineSkinner>()) {
    skinner->GetSkin(index);
    skinner->ApplySkin(skinner->carSkin);
  }
  if (auto* skinner = car->GetComponent<OnlineSkinner>()) {
    const engine::Vector3 at = car->transform()->position();
    engine::Debug::Log("[MultiplayerSpawners] player " + std::to_string(OnlineCallbacks::Client().LocalActorNumber()) +
                       " drives " + record->CarInGameName + " in skin " + std::to_string(skinner->carSkin) + " from (" +
                       engine::text::ToString(at.x) + ", " + engine::text::ToString(at.y) + ", " +
                       engine::text::ToString(at.z) + ")");
  }
  engine::CarSceneManager::RegisterPlayerVehicle(controller);
  controller->canControl = true;
  car->AddComponent<RunEngineAtAwake>();
  PlayerCarHealth = health;
  PlayerController = controller;
  return true;
}

void MultiplayerSpawners::NotifySpawned() {
  // The callbacks run before the report, because NotifySceneLoaded can raise StartGame within the
  // call and listeners should have the car by then.
  PlayerCarSpawned(PlayerCar.get(), PlayerController.get(), PlayerCarHealth.get());
  if (MPC* party = MultiplayerExtensions::GetPartyController()) party->NotifySceneLoaded();
}

void MultiplayerSpawners::PlayerCarSpawned(engine::GameObject* car, CarPhysicsController* controller,
                                           CarHealth* health) {
  // Set before the callbacks, which may read these members or register further actions.
  PlayerCar = car;
  PlayerController = controller;
  PlayerCarHealth = health;
  // Moved out so that an action can change the waiting list while this loop runs, and so that each
  // entry runs once.
  auto list = std::move(pending());
  pending().clear();
  for (auto& p : list) {
    // An action may depend on its owner, so it is skipped when the owner is gone.
    if (!p.owner) continue;
    try {
      p.action();
    } catch (const std::exception& e) {
      // One action's exception is logged and the rest still run.
      engine::Debug::LogError(e.what());
    }
  }
}

void MultiplayerSpawners::RequestRespawnCar() {
  if (engine::GameObject* old = PlayerCar.get()) {
    if (auto* view = old->GetComponent<engine::net::NetworkedView>()) {
      // A networked car is removed through the room channel; a plain destroy is kept for one
      // without a view.
      RoomClientChannel::Destroy(view);
    } else {
      engine::Destroy(old);
    }
  }
  // Cleared before the new spawn, so a failed SpawnCar leaves no car rather than the old one.
  PlayerCar = nullptr;
  if (!SpawnCar()) return;
  // Callbacks queued for the first spawn ran once and are not repeated, so code that must follow
  // each new car listens here.
  onPlayerCarRespawned().Invoke();
}
