/*
 * Forwards a car's body to the current race generator; without a generator or a body nothing
 * happens.
 */
#include "game/modes/race/FallCarsRaceEntry.h"

#include "engine/core/GameObject.h"
#include "game/modes/FallCarsMapGenerator.h"
#include "game/modes/PlayerScript.h"

void FallCarsRaceEntry::AddPlayerCar(engine::Rigidbody* body) {
  FallCarsMapGenerator* race = FallCarsMapGenerator::Instance();
  if (!race || !body) return;
  race->AddPlayerCar(body);
}
