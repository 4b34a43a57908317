/*
 * Picks a random map index, loads the fixed race scene and stores the index under
 * "CurrentFallMap".
 */
#include "game/modes/race/FallCarsBtnStart.h"

#include "engine/core/KeyValueStore.h"
#include "engine/core/Scene.h"
#include "engine/core/math/Random.h"

void FallCarsBtnStart::OnClick() {
  index = engine::Random::Range(0, 5);
  levelName = kScene;
  engine::SceneManager::LoadScene(levelName);
  engine::PlayerPrefs::SetInt("CurrentFallMap", index);
}
