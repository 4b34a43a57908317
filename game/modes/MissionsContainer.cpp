#include "game/modes/MissionsContainer.h"

#include "game/appflow/WaypointArrow.h"
#include "game/vehicle/health_damage/RoundHooks.h"

void MissionsContainer::Init() {
  CarHealthEvents::playerWrecked().Add(this, [this](CarHealth*) {
    if (!IsMissionInProgress()) return;
    if (WaypointArrow* arrow = WaypointArrow::Instance()) arrow->HideArrow();
  });
}
