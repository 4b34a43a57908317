/*
 * Clones the light prefab twice under each anchor that is set, at local x 1 and -1; without a
 * prefab nothing is spawned.
 */
#include "game/crashtests/ui/GarageLightSpawner.h"

#include "engine/core/Resources.h"

void GarageLightSpawner::Start() {
  if (!lightPrefab) return;
  for (auto& anchor : lights) {
    if (!anchor) continue;
    for (float x : {1.f, -1.f}) {
      engine::GameObject* l = engine::Instantiate(lightPrefab.get(), anchor.get());
      if (!l) continue;
      l->transform()->SetLocalPosition({x, 0, 0});
      l->transform()->SetRotation(engine::Quaternion::identity);
      // Overwritten on each pass, so it ends up holding the last light made.
      go = l;
    }
  }
}
