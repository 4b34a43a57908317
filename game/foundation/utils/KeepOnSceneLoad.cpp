/*
 * Makes an object persistent through a component that is needed only once.
 */
#include "game/foundation/utils/KeepOnSceneLoad.h"

void KeepOnSceneLoad::Awake() {
  engine::DontDestroyOnLoad(gameObject());
  engine::Destroy(this);
}
