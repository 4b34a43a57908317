#include "game/services/AdsLocker.h"

#include "engine/core/GameObject.h"
#include "game/services/AdsManager.h"

void AdsLocker::Awake() {
  if (dntDestroyOnLoad) {
    engine::DontDestroyOnLoad(gameObject());
    if (Instance && Instance.get() != this) {
      engine::Destroy(gameObject());
      return;
    }
  }
  Instance = this;
}

void AdsLocker::ShowIntBanner() {
  if (isIntAvailable) AdsManager::ShowInterstitial(false);
}
