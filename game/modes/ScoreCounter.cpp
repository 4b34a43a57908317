/*
 * Adds each reported crash's damage to a running total, and counts and logs the calls.
 */
#include "game/modes/ScoreCounter.h"

#include <string>

#include "engine/core/Log.h"

void ScoreCounter::CrashScore(float damage) {
  engine::Debug::Log("[ScoreCounter].CrashScore(" + std::to_string(damage) + ")");
  score += damage;
  ++crashCalls;
}
