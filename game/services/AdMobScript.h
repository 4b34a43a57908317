#pragma once
// The crash-test front end's older advert entry: the pause button calls it; it shows nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Persistent; the first instance wins.
class AdMobScript : public engine::Component {
 public:
  static inline engine::Ref<AdMobScript> Instance;

  void Awake() override;
  void OnDestroy() override;

  void ShowInterstitial() {}
  void RequestBanner() {}
  void HideBanner() {}
  void InterstitialWrapper() {}
  void AgePopupAnswer(bool /*adult*/) {}
};
