#pragma once
// The crash-test front end's interstitial hooks. The game shows no interstitials there, so they ask for
// nothing; the gameplay timer still takes the remote switch "InterstitialTimer".
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class InterstitialTimer : public engine::Component {
 public:
  static inline engine::Ref<InterstitialTimer> Instance;
  float timerGameplay = 100;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ShowInterstitialIfReadyGameplay() {}
  void ShowInterstitialIfReadyNonGameplay() {}
};
