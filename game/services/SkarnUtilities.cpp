/*
 * Gives menu code static shortcuts to sounds, rewarded-video availability and analytics, while the
 * component itself only maintains the shared Instance.
 */
#include "game/services/SkarnUtilities.h"

#include "engine/core/GameObject.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsEventer.h"
#include "game/services/InterfaceSounds.h"
#include "game/services/KeepFirstInstance.h"

void SkarnUtilities::Awake() { KeepFirstInstance(this, Instance, dntDestroyOnLoad); }

void SkarnUtilities::OnDestroy() {
  // A duplicate being destroyed must not clear the reference to the instance that was kept.
  if (Instance.get() == this) Instance = nullptr;
}

void SkarnUtilities::SoundError() { InterfaceSounds::Play(InterfaceSound::Not); }

bool SkarnUtilities::SoundAds() {
  bool available = AdsManager::IsRewardedAvailable();
  if (!available) SoundError();
  return available;
}

void SkarnUtilities::CustomAnalythic(std::string_view name) { AnalyticsEventer::AddLog(name); }
