/*
 * Looks each component up on the current car at the moment of the call, so a missing car or
 * component makes that call do nothing. Dents and parts may sit on child objects, inactive ones
 * included; health and the controller must be on the car object itself.
 */
#include "game/vehicle/gamemode/SpawnedCarRepair.h"

#include "engine/vehicle/CarController.h"
#include "game/vehicle/disassemblecars/DisassembleManager.h"
#include "game/vehicle/health_damage/CarHealth.h"
#include "game/vehicle/health_damage/VehicleDamageForRCC.h"

void SpawnedCarRepair::RepairDeformation() {
  if (car)
    if (auto* damage = car->GetComponentInChildren<VehicleDamageForRCC>(true)) damage->Repair();
}

void SpawnedCarRepair::RepairParts() {
  if (car)
    if (auto* parts = car->GetComponentInChildren<DisassembleManager>(true)) parts->Repair();
}

void SpawnedCarRepair::RepairHealth() {
  if (car)
    if (auto* health = car->GetComponent<CarHealth>()) health->RepairCar();
}

void SpawnedCarRepair::RefillNitro() {
  if (car)
    if (auto* controller = car->GetComponent<engine::CarController>()) controller->NoS = controller->NoSFull;
}
