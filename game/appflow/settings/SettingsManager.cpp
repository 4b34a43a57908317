/*
 * Writes the component's fields to the preferences on waking, replacing the values stored there. A
 * rejected duplicate returns first, so it writes nothing.
 */
#include "game/appflow/settings/SettingsManager.h"

#include "engine/core/KeyValueStore.h"
#include "game/services/KeepFirstInstance.h"

using engine::PlayerPrefs;

void SettingsManager::Awake() {
  if (!KeepFirstIfPersistent(this, Instance, dntDestroyOnLoad)) {
    duplicate_ = true;
    return;
  }
  // Disabled effects are stored as a multiplier of zero, so this key carries both the switch and
  // the amount.
  PlayerPrefs::SetFloat(VFXPrefKey, enableVFX ? vfxParticlesMultiplier : 0.f);
  PlayerPrefs::SetInt(VFXMaxTrailsPrefKey, vfxMaxTrailsPerCar);
  PlayerPrefs::SetInt(SFXPrefKey, enableSFX ? 1 : 0);
  PlayerPrefs::SetInt(XFramePrefKey, enableXFrame ? 1 : 0);
  PlayerPrefs::SetInt(XFrameFPSPrefKey, enableXFrameFPS ? 1 : 0);
  PlayerPrefs::SetInt(fpsPrefKey, showFPSRuntime ? 1 : 0);
  if (fpsCounter) {
    fpsCounter->SetActive(false);
    if (showFPSRuntime) fpsCounter->SetActive(true);
  }
}

void SettingsManager::OnDestroy() {
  if (!duplicate_ && Instance.get() == this) Instance = nullptr;
}
