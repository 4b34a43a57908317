#include "game/vehicle/gamemode/RCCGameController.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/RuntimeEpoch.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/math/Random.h"
#include "engine/net/NetworkedView.h"
#include "game/appflow/online/OnlineMatch.h"
#include "game/vehicle/gamemode/CarTemplateInfos.h"
#include "game/vehicle/camera/VehicleCameraController.h"
#include "game/vehicle/gamemode/OnlineSkinner.h"
#include "game/vehicle/health_damage/CarHealth.h"

std::vector<RCCGameController::Pending>& RCCGameController::_onSpawnCallbacks() {
  static std::vector<Pending> list;
  static engine::RuntimeEpoch epoch;
  if (epoch.Renewed()) {
    list.clear();
    // Callbacks of a level that unloads go with it, whether or not a spawn ever came.
    engine::SceneManager::sceneUnloaded().Add([](const std::string&) {
      std::erase_if(_onSpawnCallbacks(), [](const Pending& p) { return !p.owner; });
    });
  }
  return list;
}

engine::Event<CarPhysicsController*>& RCCGameController::playerCarStarted() {
  static engine::Event<CarPhysicsController*> e;
  return e;
}

size_t RCCGameController::PendingCallbacks() { return _onSpawnCallbacks().size(); }

void RCCGameController::AddCallbackOnCarSpawn(engine::Object* owner, SpawnCallback callback) {
  RCCGameController* spawner = Instance();
  if (spawner && spawner->spawned_ && spawner->currCar) {
    callback(spawner->currCar.get());
    return;
  }
  auto& list = _onSpawnCallbacks();
  // Owners of earlier levels are gone with their scenes; drop them before queueing.
  std::erase_if(list, [](const Pending& p) { return !p.owner; });
  list.push_back({owner, std::move(callback)});
}

void RCCGameController::Awake() {
  if (OnlineMatch::IsMultiplayer()) {
    engine::Destroy(gameObject());
    return;
  }
  instance_ = this;
  // The shop's repair reaches the car of whichever spawner is live, and no car once its level is gone.
  ArenaLinks::currentCar = []() -> IRepairableCar* {
    RCCGameController* spawner = Instance();
    if (!spawner || !spawner->currCar) return nullptr;
    spawner->repair_.car = spawner->currCar;
    return &spawner->repair_;
  };
  engine::Time::SetTimeScale(1.f);
  Spawn();
}

void RCCGameController::Spawn() {
  const int index = engine::PlayerPrefs::GetInt("CurrentCar", 0);
  const std::string recordName = "PrefabCar " + std::to_string(index + 1);
  auto record = engine::Resources::Load<CarTemplateInfos>(recordName);
  if (!record) {
    engine::Debug::LogError("[RCCGameController] no car description \"" + recordName + "\"");
    return;
  }
  auto model = engine::Resources::Load<engine::Prefab>(record->CarInGameName);
  if (!model) {
    engine::Debug::LogError("[RCCGameController] no car model \"" + record->CarInGameName + "\" for \"" +
                            recordName + "\"");
    return;
  }
  // Built under a switched-off holder: the car wakes when the spawner starts, so the player mark it
  // gets there is on it before its own components start (its health reads the mark at its start).
  holder_ = engine::GameObject::Create("SpawnHolder");
  holder_->SetActive(false);
  engine::GameObject* car = engine::Instantiate(model, holder_->transform());
  car->SetName(record->CarInGameName);
  currCar = car;
  // The same model serves online rooms; offline it needs no network parts.
  for (auto* view : car->GetComponents<engine::net::NetworkedView>()) engine::Destroy(view);
  if (auto* skinner = car->GetComponent<OnlineSkinner>()) {
    skinner->GetSkin(index);
    skinner->ApplySkin(skinner->carSkin);
  }
  SetupCar(car);
}

void RCCGameController::RunSpawnCallbacks() {
  auto list = std::move(_onSpawnCallbacks());
  _onSpawnCallbacks().clear();
  for (auto& p : list) {
    if (p.owner && currCar) p.callback(currCar.get());
  }
}

void RCCGameController::SetupCar(engine::GameObject* car) {
  engine::GameObject* holder = holder_.get();
  if (!holder || car->transform()->parent() != holder->transform()) car->SetActive(true);
  currCar = car;
  _currCarController = car->GetComponent<CarPhysicsController>();
  if (VehicleCameraController* cam = cameraController.get()) {
    cam->target = car->transform();
    cam->_playerCarController = _currCarController;
  }
  std::vector<engine::Transform*> points;
  for (auto& p : SpawnPositions) {
    if (p) points.push_back(p.get());
  }
  if (!points.empty()) {
    engine::Transform* p = points[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(points.size())))];
    car->transform()->SetPositionAndRotation(p->position() + engine::Vector3{0.f, 0.5f, 0.f}, p->rotation());
  } else {
    car->transform()->SetPositionAndRotation(transform()->position(), transform()->rotation());
  }
  if (DisableCarHealth) {
    if (auto* health = car->GetComponent<CarHealth>()) engine::Destroy(health);
  }
}

void RCCGameController::Start() {
  engine::GameObject* car = currCar.get();
  if (!car) return;
  if (engine::GameObject* holder = holder_.get()) {
    car->transform()->SetParent(nullptr, true);
    engine::Destroy(holder);
    car->SetActive(true);
  }
  if (CarPhysicsController* ctrl = _currCarController.get()) {
    ctrl->StartEngine();
    ctrl->canControl = true;
    playerCarStarted().Invoke(ctrl);
  } else {
    engine::Debug::LogError("[RCCGameController] " + car->name() + " has no CarPhysicsController");
  }
  // Order: the car is made, set up and placed when the spawner is created, but sleeps under the holder;
  // here it wakes, its engine starts, the mode managers get it, and only then do the waiting spawn
  // callbacks (camera, buttons) run. A callback added later runs at once with this car.
  spawned_ = true;
  RunSpawnCallbacks();
}

void SpeedFix::Start() { StartCoroutine(Fix()); }

engine::Routine SpeedFix::Fix() {
  co_await engine::WaitForSeconds{2.f};
  if (RCCGameController* spawner = RCCGameController::Instance()) {
    if (CarPhysicsController* car = spawner->GetCurrCarControllerV3()) car->engineTorque = 3333.f;
  }
}

void RunEngineAtStart::Start() {
  if (auto* car = GetComponent<engine::CarController>()) car->StartEngine();
}
