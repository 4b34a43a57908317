#pragma once
// The player's car as the HUD controls follow it: the car container's car offline; in an online match
// the online spawner's car, and in online free ride each new car after a respawn, with none while the
// car lies wrecked.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/health_damage/CarHealth.h"

class PlayerCarFollow {
 public:
  // Registers for the car's spawn and keeps the owner's two fields (the health online in free ride
  // only) on the car; the handlers live as long as `owner`.
  void Begin(engine::Component* owner, engine::Ref<CarPhysicsController>* controller, engine::Ref<CarHealth>* health);
  // Removes the respawn and death handlers.
  void End();

 private:
  void OnOnlineCar();
  void Forget();
  engine::Ref<engine::Component> owner_;
  engine::Ref<CarPhysicsController>* controller_ = nullptr;
  engine::Ref<CarHealth>* health_ = nullptr;
  int respawnHandler_ = 0;
  int deathHandler_ = 0;
};
