#pragma once
// Holds the player's car of a crash-test level: takes the car standing in the scene when created,
// switches it on, points the car camera at it and registers it as the player's car, so the level's
// controllers can read it when they start.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/gamemode/PlayerCarHolder.h"

class CarContainer : public engine::Component, public PlayerCarHolder {
 public:
  static inline engine::Ref<CarContainer> Instance;
  engine::Ref<CarPhysicsController> currCarControllerV3;  // set in the scene
  engine::Ref<engine::GameObject> currCar;
  bool CarIsSpawning = false;

  // Runs at once when the car is already held, else when it is.
  static void AddOnSpawnCallback(std::function<void()> callback);

  // The car model the target and oncoming cars copy: the stored "carName" (the player's choice), else
  // the held car's own name. Never stored here: the key stays the player's choice.
  static std::string ChosenCarName();

  bool IsSpawningCar() const override { return CarIsSpawning; }
  CarPhysicsController* HeldCar() const override { return currCarControllerV3.get(); }
  void Awake() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "CarContainer"; }

 private:
  static inline std::vector<std::function<void()>> pending_;
};
