/*
 * Finds developer flags by a linear search, and hides a client's listed Android objects at start
 * if the manager's switch is on, skipping empty entries.
 */
#include "game/appflow/settings/DevMode.h"

#include "engine/core/Log.h"

bool DevModeManager::GetFlag(const std::string& key) const {
  for (const DevFlag& f : flags) {
    if (f.key == key) return f.isEnable;
  }
  engine::Debug::LogWarning("[DevModeManager] no flag '" + key + "'; read as off");
  return false;
}

void DevModeClient::Start() {
  // The Android build: the iOS list is not processed.
  if (!DevModeManager::Instance()->HideObjectsOnAndroid()) return;
  for (auto& g : objectsForHideOnAndroid) {
    if (g) g->SetActive(false);
  }
}
