#pragma once
// The scene components that react to adverts the game never shows: the layout takes the banner's
// space, the in-level advert placement is removed or muted, advert markers hide, and the in-level
// advert countdown never runs.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Moves its object 80 units down its own vertical axis when it starts.
class BannerSafeArea : public engine::Component {
 public:
  void Start() override;
};

// The in-level advert placement: removed when the remote switch "ShowAdmixAds" is off, silent otherwise.
class CheckAdmix : public engine::Component {
 public:
  void Awake() override;
};

// An advert marker on a button: hides its object when created.
class AdsLabel : public engine::Component {
 public:
  void Awake() override;
};

// The arena HUD's advert countdown: switched off when created, so the objects it refers to stay as
// the scene placed them.
class AdsByTimer : public engine::Component {
 public:
  engine::Ref<engine::GameObject> countdownBanner;
  engine::Ref<engine::GameObject> countdownLabel, countdownLabel2;
  engine::Ref<engine::GameObject> repairButton, freeMoneyButton, rewardButton;
  void Awake() override;
};
