/*
 * Two seconds after its start, lowers the particle limit of the systems below this object,
 * inactive ones included, when the stored quality is 3 or less.
 */
#include "game/modes/props/ParticleReducer.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/media/ParticleSystem.h"
#include "game/appflow/settings/SettingsQuality.h"

using namespace engine;

void ParticleReducer::Start() {
  // An unset key reads as 2, so the cap applies by default.
  if (PlayerPrefs::GetInt(SettingsQuality::kQualityKey, 2) <= 3) StartCoroutine(Reduce());
}

Routine ParticleReducer::Reduce() {
  co_await WaitForSeconds{2.f};
  for (ParticleSystem* ps : GetComponentsInChildren<ParticleSystem>(true)) {
    if (ps->main.maxParticles > kMaxParticles) ps->main.maxParticles = kMaxParticles;
  }
}
