#pragma once
// The repair of the spawner's current car as the shop currencies ask for it: dents, loose parts, hit
// points and nitro, each on the component of the car that holds it.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/profile/ArenaLinks.h"

class SpawnedCarRepair : public IRepairableCar {
 public:
  engine::Ref<engine::GameObject> car;

  void RepairDeformation() override;
  void RepairParts() override;
  void RepairHealth() override;
  void RefillNitro() override;
};
