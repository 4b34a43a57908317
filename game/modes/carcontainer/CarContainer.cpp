/*
 * Takes over the level's car, sets it up and announces it. Awake claims the static Instance,
 * collects the spawn points and calls the virtual SpawnCar; the base version sets currCar, then
 * runs SetupCar and NotifyCarSpawned, so queued callbacks find a car already placed and
 * registered. The callback queue is static and outlives a container, which is why its entries can
 * carry an owner to test.
 */
#include "game/modes/carcontainer/CarContainer.h"

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Random.h"
#include "engine/vehicle/CarCamera.h"
#include "engine/vehicle/CarSceneManager.h"
#include "game/appflow/sceneloader/SceneLoader.h"
#include "game/modes/trickscore/ScoreCounter.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/vehicle/camera/VehicleCameraController.h"
#include "game/vehicle/health_damage/CarHealth.h"

void CarContainer::AddOnSpawnCallback(std::function<void()> callback, engine::Component* owner) {
  if (!callback) return;
  if (Instance && Instance->currCar) {
    callback();
    return;
  }
  // The flag records that an owner was given, because an empty Ref alone cannot tell "no owner"
  // from "owner destroyed".
  onCarSpawnedActions.push_back({std::move(callback), engine::Ref<engine::Component>(owner), owner != nullptr});
}

std::string CarContainer::ChosenCarName() {
  if (engine::PlayerPrefs::HasKey("carName")) return engine::PlayerPrefs::GetString("carName", "");
  return Instance && Instance->currCar ? Instance->currCar->name() : std::string();
}

void CarContainer::Awake() {
  if (CarContainer* old = Instance.get(); old && old != this) engine::Destroy(old);
  Instance = this;
  transform()->SetParent(nullptr, true);
  SceneLoader::findCarContainer = [] { return Instance ? Instance->gameObject() : nullptr; };
  currCar = nullptr;
  _spawnPositions.clear();
  if (SpawnPointProxy* proxy = SpawnPointProxy::Instance()) {
    // Empty entries are dropped here so that the random draw is made among real points.
    for (const auto& point : proxy->GetSpawnPosition(GetGameModeType())) {
      if (point) _spawnPositions.push_back(point);
    }
  }
  spawning_ = SpawnCar(GameData::IsTestDrive() ? GameData::TestDriveCar() : GameData::PlayerCar());
}

engine::Task<> CarContainer::SpawnCar(std::string /*carName*/) {
  if (!currCarControllerV3) {
    // The level's code keeps waiting for a car that never comes: say why.
    engine::Debug::LogError("[CarContainer] no car set in the scene");
    co_return;
  }
  currCar = currCarControllerV3->gameObject();
  SetupCar(currCar.get());
  NotifyCarSpawned();
  co_return;
}

void CarContainer::SetupCar(engine::GameObject* car) {
  if (!car) return;
  car->SetActive(true);
  if (!_cameraController) _cameraController = VehicleCameraController::Instance();
  if (VehicleCameraController* cam = _cameraController.get()) {
    cam->target = car->transform();
    cam->_playerCarController = currCarControllerV3;
  }
  // The crash-test levels follow the car with the car package's own camera.
  for (engine::CarCamera* cam : engine::FindObjectsOfType<engine::CarCamera>()) cam->SetTarget(currCarControllerV3.get());
  if (AddScoreCounter && !car->GetComponent<ScoreCounter>()) car->AddComponent<ScoreCounter>();
  if (!_spawnPositions.empty()) {
    SpawnCarAtSpawnPoint(car->transform());
  } else {
    // Without spawn points the car takes the container's own position and rotation.
    car->transform()->SetPositionAndRotation(transform()->position(), transform()->rotation());
  }
  if (DisableCarHealth) {
    if (CarHealth* health = car->GetComponent<CarHealth>()) engine::Destroy(health);
  }
  engine::CarSceneManager::RegisterPlayerVehicle(currCarControllerV3.get());
}

void CarContainer::NotifyCarSpawned() {
  // The queue is moved out before it runs, so a callback that registers another cannot change the
  // vector being looped over.
  auto waiting = std::move(onCarSpawnedActions);
  onCarSpawnedActions.clear();
  for (Waiting& w : waiting) {
    // An entry whose owner has been destroyed is dropped; one registered without an owner still
    // runs.
    if (!w.callback || (w.owned && !w.owner)) continue;
    w.callback();
  }
}

void CarContainer::SpawnCarAtSpawnPoint(engine::Transform* car) {
  if (!car || _spawnPositions.empty()) return;
  engine::Transform* point = _spawnPositions[engine::Random::Range(0, static_cast<int>(_spawnPositions.size()))].get();
  // A point can be destroyed after Awake collected it; the car then stays where it is.
  if (!point) return;
  car->SetPositionAndRotation(point->position(), point->rotation());
}

void CarContainer::OnDestroy() {
  // A replaced container may be destroyed after its successor took over, and must not clear the
  // successor's entry.
  if (Instance.get() == this) Instance = nullptr;
}
