/*
 * Claims the shared Instance on waking and clears it only if still its holder.
 */
#include "game/services/AdMobScript.h"

#include "game/services/KeepFirstInstance.h"

void AdMobScript::Awake() { KeepFirstInstance(this, Instance, true); }

void AdMobScript::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}
