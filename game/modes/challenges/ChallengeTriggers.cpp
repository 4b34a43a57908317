/*
 * Passes a racing car's arrival to whichever of the challenge and race singletons exist, then
 * latches the trigger.
 */
#include "game/modes/challenges/ChallengeTriggers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/modes/ChallengeManagerIngame.h"
#include "game/modes/FallCarsMapGenerator.h"
#include "game/modes/race/RoadPieces.h"

using namespace engine;

void WinTrigger::OnTriggerEnter(Collider* other) {
  // A collider on an object named "Detector" is turned away before the car test.
  if (isWin || !other || other->gameObject()->name() == "Detector" || !RacingCarBody(other)) return;
  Debug::Log("tr");
  if (ChallengeManagerIngame* c = ChallengeManagerIngame::Instance()) c->Win();
  if (FallCarsMapGenerator* race = FallCarsMapGenerator::Instance()) race->Win();
  isWin = true;
}

void ChallengeDeathTrigger::OnTriggerEnter(Collider* other) {
  ChallengeManagerIngame* c = ChallengeManagerIngame::Instance();
  // Without a challenge manager the trigger stays unlatched, so a later touch can still count.
  if (isLose || !c || !RacingCarBody(other)) return;
  c->Lose();
  isLose = true;
}
