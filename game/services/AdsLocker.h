#pragma once
// The persistent advert pacer: testing switches for the reward buttons and the paced interstitial
// request. The first locker wins and survives scene loads.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AdsLocker : public engine::Component {
 public:
  static inline engine::Ref<AdsLocker> Instance;
  bool dntDestroyOnLoad = true;
  bool isFreeAds = false;  // reward buttons pay at once, without a video
  bool isNewInt = false;
  bool isIntAvailable = true;

  void Awake() override;
  void ShowIntBanner();
};
