#include "game/services/SkarnUtilities.h"

#include "engine/core/GameObject.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsEventer.h"
#include "game/services/InterfaceSounds.h"

void SkarnUtilities::Awake() {
  if (dntDestroyOnLoad) {
    engine::DontDestroyOnLoad(gameObject());
    if (Instance && Instance.get() != this) {
      engine::Destroy(gameObject());
      return;
    }
  }
  Instance = this;
}

void SkarnUtilities::SoundError() { InterfaceSounds::Play(InterfaceSound::Not); }

bool SkarnUtilities::SoundAds() {
  bool available = AdsManager::IsRewardedAvailable();
  if (!available) SoundError();
  return available;
}

void SkarnUtilities::CustomAnalythic(std::string_view name) { AnalyticsEventer::AddLog(name); }
