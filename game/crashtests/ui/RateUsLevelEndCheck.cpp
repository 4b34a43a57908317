/*
 * Decides on enable whether the panel stays: a count of 2 hides it, while 3 keeps it and stores 0.
 */
#include "game/crashtests/ui/RateUsLevelEndCheck.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"

void RateUsLevelEndCheck::OnEnable() {
  if (engine::PlayerPrefs::GetInt("SessionLevelsCompleted", 0) > 2) {
    engine::PlayerPrefs::SetInt("SessionLevelsCompleted", 0);
    return;
  }
  gameObject()->SetActive(false);
}
