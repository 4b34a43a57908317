/*
 * Puts one randomly drawn texture on the sky material at Awake; without a material or candidates
 * it changes nothing.
 */
#include "game/modes/SkyBoxRandomizer.h"

#include "engine/core/math/Random.h"

void SkyBoxRandomizer::Awake() {
  if (!mat || textures.empty()) return;
  const int i = engine::Random::Range(0, static_cast<int>(textures.size()));
  mat->SetTexture("_Tex", textures[static_cast<size_t>(i)]);
}
