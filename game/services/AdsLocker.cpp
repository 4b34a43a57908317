#include "game/services/AdsLocker.h"

#include "engine/core/GameObject.h"
#include "game/services/AdsManager.h"
#include "game/services/KeepFirstInstance.h"

void AdsLocker::Awake() {
  KeepFirstInstance(this, Instance, dntDestroyOnLoad);
}

void AdsLocker::ShowIntBanner() {
  if (isIntAvailable) AdsManager::ShowInterstitial(false);
}
