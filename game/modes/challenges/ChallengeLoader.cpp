/*
 * Creates the course prefab whose list index is the stored challenge, or logs an error and creates
 * none.
 */
#include "game/modes/challenges/ChallengeLoader.h"

#include "engine/core/Log.h"
#include "game/modes/ChallengeManagerIngame.h"

using namespace engine;

void ChallengeLoader::Awake() {
  int i = ChallengeManagerIngame::StoredChallenge();
  if (i >= static_cast<int>(challengesPrefabs.size()) || !challengesPrefabs[static_cast<size_t>(i)]) {
    // The message counts from 1, so stored index 0 is reported as challenge 1.
    Debug::LogError("[ChallengeLoader] no course for challenge " + std::to_string(i + 1) + " among " +
                    std::to_string(challengesPrefabs.size()));
    return;
  }
  Instantiate(challengesPrefabs[static_cast<size_t>(i)]);
}
