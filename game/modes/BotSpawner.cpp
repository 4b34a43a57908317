#include "game/modes/BotSpawner.h"

#include "game/vehicle/health_damage/RoundHooks.h"

void BotSpawner::Init() {
  CarHealthEvents::allBotsCrashed().Add(this, [this](bool& all) { all = all || allBotsCrashed; });
}
