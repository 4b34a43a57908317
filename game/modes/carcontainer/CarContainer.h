#pragma once
// The owner of the player's car in a crash-test front-end level: it takes the car the level provides,
// points the chase camera at it, adds the trick score counter or removes the car's hit points where the
// level asks, puts it on a random spawn point, registers it as the player vehicle and then runs every
// callback that waited for the car. Everything else reaches the player's car through `Instance`.
// The online cars container derives from it and overrides GetGameModeType and SpawnCar.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/gamemode/PlayerCarHolder.h"
#include "game/vehicle/gamemode/SpawnPointProxy.h"

class VehicleCameraController;

class CarContainer : public engine::Component, public PlayerCarHolder {
 public:
  // The container of the current scene; the newest one wins.
  static inline engine::Ref<CarContainer> Instance;

  // The player's car; none until a car is taken. Written only by the container and its subclasses.
  engine::Ref<engine::GameObject> currCar;
  // The car the level provides (set on the scene object); a subclass sets it before SetupCar.
  engine::Ref<CarPhysicsController> currCarControllerV3;
  bool DisableCarHealth = false;  // levels where the car must not be destroyed
  bool AddScoreCounter = false;   // free-mode maps: the car earns trick and crash points

  bool CarIsSpawning() const { return !currCar; }
  CarPhysicsController* GetCurrCarControllerV3() const { return currCarControllerV3.get(); }
  const std::vector<engine::Ref<engine::Transform>>& spawnPositions() const { return _spawnPositions; }

  // Puts `car` on a random spawn point of the level (the respawn zone uses it); without spawn points
  // the car stays where it is.
  void SpawnCarAtSpawnPoint(engine::Transform* car);

  // Runs `callback` at once when a container already holds a car, else queues it for the next car set
  // up (in this scene or a later one). With an owner, the callback is dropped once the owner is gone,
  // so a queue kept across scene loads never reaches a destroyed object.
  static void AddOnSpawnCallback(std::function<void()> callback, engine::Component* owner = nullptr);
  static size_t PendingSpawnCallbacks() { return onCarSpawnedActions.size(); }

  // The car model the target and oncoming cars copy: the stored "carName" (the player's choice), else
  // the held car's own name. Never stored here: the key stays the player's choice.
  static std::string ChosenCarName();

  bool IsSpawningCar() const override { return CarIsSpawning(); }
  CarPhysicsController* HeldCar() const override { return currCarControllerV3.get(); }

  void Awake() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "CarContainer"; }

 protected:
  virtual SpawnPositionType GetGameModeType() const { return SpawnPositionType::SinglePlayer; }
  // The base container ignores the name: its car is the one the scene gave it.
  virtual engine::Task<> SpawnCar(std::string carName);
  // The two steps every spawn path ends with, in this order, once currCarControllerV3 and currCar are set.
  void SetupCar(engine::GameObject* car);
  void NotifyCarSpawned();

 private:
  struct Waiting {
    std::function<void()> callback;
    engine::Ref<engine::Component> owner;
    bool owned = false;
  };
  static inline std::vector<Waiting> onCarSpawnedActions;

  std::vector<engine::Ref<engine::Transform>> _spawnPositions;
  engine::Ref<VehicleCameraController> _cameraController;
  engine::Task<> spawning_;
};
