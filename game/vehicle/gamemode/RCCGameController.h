#pragma once
// The arena levels' player-car spawner: creates the car selected in the garage from its description
// record, paints it, places it on a spawn point and points the camera at it; when the level starts it
// starts the engine, hands the car to the mode managers through `playerCarStarted`, and then tells
// every waiting component (see Start for why the callbacks wait until then).
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/gamemode/SpawnedCarRepair.h"

class VehicleCameraController;

class RCCGameController : public engine::Component {
 public:
  using SpawnCallback = std::function<void(engine::GameObject* car)>;

  // The spawner created last; reads as none once its level is gone.
  static RCCGameController* Instance() { return instance_.get(); }

  engine::Ref<engine::GameObject> currCar;
  std::vector<engine::Ref<engine::Transform>> SpawnPositions;
  engine::Ref<CarPhysicsController> _currCarController;
  bool DisableCarHealth = false;
  engine::Ref<VehicleCameraController> cameraController;

  // Runs the callback at once when a live spawner holds its car, else at the next spawn. The callback
  // is kept only while `owner` lives: a destroyed owner (or one whose scene unloaded) is never called.
  static void AddCallbackOnCarSpawn(engine::Object* owner, SpawnCallback callback);
  // The placed car's engine runs and it may be driven: the level's mode managers (derby, race,
  // challenge, in-game manager and interface) take it, before the spawn callbacks run.
  static engine::Event<CarPhysicsController*>& playerCarStarted();
  CarPhysicsController* GetCurrCarControllerV3() const { return _currCarController.get(); }
  void SetupCar(engine::GameObject* car);

  void Awake() override;
  void Start() override;
  std::string_view TypeName() const override { return "RCCGameController"; }

  // How many callbacks wait for a spawn.
  static size_t PendingCallbacks();

 private:
  struct Pending {
    engine::Ref<engine::Object> owner;
    SpawnCallback callback;
  };
  static std::vector<Pending>& _onSpawnCallbacks();
  static inline engine::Ref<RCCGameController> instance_;
  void Spawn();
  void RunSpawnCallbacks();
  engine::Ref<engine::GameObject> holder_;
  bool spawned_ = false;
  SpawnedCarRepair repair_;  // what the shop's repair reaches, following currCar
};

// Overrides the engine torque of the spawned car 2 s of game time after the level starts.
class SpeedFix : public engine::Component {
 public:
  void Start() override;
  std::string_view TypeName() const override { return "SpeedFix"; }

 private:
  engine::Routine Fix();
};

// Starts the engine of the car on the same object.
class RunEngineAtStart : public engine::Component {
 public:
  void Start() override;
  std::string_view TypeName() const override { return "RunEngineAtStart"; }
};
