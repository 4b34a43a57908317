/*
 * Gates interstitial requests to AdsManager behind isIntAvailable. IntSelect spends its first call
 * on setting a flag, and lost games are counted until TryLoseInt asks for an advert.
 */
#include "game/services/AdsLocker.h"

#include <string>

#include "engine/core/Log.h"
#include "game/services/AdsManager.h"
#include "game/services/KeepFirstInstance.h"

void AdsLocker::Awake() { KeepFirstInstance(this, Instance, dntDestroyOnLoad); }

void AdsLocker::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void AdsLocker::ShowIntBanner() {
  if (isIntAvailable) AdsManager::ShowInterstitial(false);
}

void AdsLocker::ShowIntNoTimer() {
  if (!isIntAvailable) return;
  AdsManager::ShowInterstitial(true);
  engine::Debug::Log("Bunner No Timer!");
}

void AdsLocker::IntSelect() {
  if (!isSelect) {
    isSelect = true;
    return;
  }
  ShowIntBanner();
}

void AdsLocker::AddLoseCounter(int val) {
  loseCounter += val;
  engine::Debug::Log("Lose Counter = " + std::to_string(loseCounter));
}

void AdsLocker::TryLoseInt() {
  // Two losses are enough with isNewInt, otherwise five. The count restarts even if isIntAvailable
  // then blocks the advert.
  if (loseCounter < (isNewInt ? 2 : 5)) return;
  engine::Debug::Log("Bunner Lose!");
  loseCounter = 0;
  ShowIntNoTimer();
}
