/*
 * Turns a press into a rewarded video whose callback repairs the car held in CarContainer.
 * RepairButtonClick only starts the video; RepairHeldCar runs through the RewardCallback and looks
 * the car up then, so the car held at that moment is repaired.
 */
#include "game/modes/crashpanels/RepairButton.h"

#include "game/modes/carcontainer/CarContainer.h"
#include "game/modes/crashpanels/PanelActions.h"
#include "game/services/AnalyticsEventer.h"
#include "game/vehicle/disassemblecars/DisassembleManager.h"
#include "game/vehicle/health_damage/CarHealth.h"
#include "game/vehicle/health_damage/VehicleDamageForRCC.h"

void RepairButton::RepairButtonClick() {
  if (!canLaunch) return;
  crashpanels::ShowRewardedVideo(RewardCallback(this, &RepairButton::RepairHeldCar));
}

void RepairButton::RepairHeldCar() {
  // Logged before the car is looked up, so a reward with no car held is still counted.
  AnalyticsEventer::AddLog("ad_repairCar");
  CarContainer* container = CarContainer::Instance.get();
  engine::GameObject* car = container ? container->currCar.get() : nullptr;
  if (!car) return;
  if (auto* dents = car->GetComponent<VehicleDamageForRCC>()) dents->Repair();
  if (auto* parts = car->GetComponent<DisassembleManager>()) parts->Repair();
  if (auto* health = car->GetComponent<CarHealth>()) health->RepairCar();
  // The container needs no null check here, as a car was found through it.
  if (CarPhysicsController* controller = container->GetCurrCarControllerV3()) controller->NoS = controller->NoSFull;
}
