#pragma once
// The small pieces the garage windows are made of: the owned-cars count, the shop button's looks and
// back button, a short input blocker, scroll steps, store, advert and window buttons, a click sound for
// any button, the featured-app panel and the rate-us row with its visibility checks.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/services/RateGame.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollRect.h"
#include "game/appflow/popups/AbstractInternetButtonCheck.h"
#include "game/foundation/userinterfacemanager/core/WindowConfig.h"
#include "game/foundation/utils/ui/AbstractButtonView.h"

// "n/m": the saved cars that are open, of all saved cars.
class OwnedCarView : public Common::Utils::UI::AbstractPassiveTexView {
 public:
  void UpdateView() override;
  virtual void Refresh() { UpdateView(); }
  void OnEnable() override { UpdateView(); }
  std::string_view TypeName() const override { return "OwnedCarView"; }
};

class ShopButtonView : public engine::Component {
 public:
  engine::Ref<engine::Image> shopButtonImage;
  engine::Ref<engine::GameObject> plusGameObject, plugGameObject;
  void SetPlusVisibleStatus(bool status);
  void SetImageRaycast(bool status);
  std::string_view TypeName() const override { return "ShopButtonView"; }
};

// Back from the shop: closes the top window, or reopens the window the player came from.
class SmartShopBackButton : public Common::Utils::UI::AbstractButtonView {
 public:
  std::vector<std::shared_ptr<WindowConfig>> configs;
  std::shared_ptr<WindowConfig> defaultOpenWindow;
  std::string_view TypeName() const override { return "SmartShopBackButton"; }

 protected:
  void OnButtonClicked() override;
};

// Blocks touches for 0.3 s of game time each time it is switched on.
class GUILocker : public engine::Component {
 public:
  static inline engine::Ref<GUILocker> Instance;
  float delay = 0.3f;
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "GUILocker"; }

 private:
  engine::Routine Release();
  bool awake_ = false;
};

class ScrollButton : public Common::Utils::UI::AbstractButtonView {
 public:
  engine::Ref<engine::ScrollRect> scrollRect;
  float delta = 0.1f;
  std::string_view TypeName() const override { return "ScrollButton"; }

 protected:
  void OnButtonClicked() override;
};

class AdsTimerButton : public Common::Utils::UI::AbstractButtonView {
 public:
  bool isGameplay = false;
  std::string_view TypeName() const override { return "AdsTimerButton"; }

 protected:
  void OnButtonClicked() override;
};

// This app's store page.
class OpenStoreButton : public Common::Utils::UI::AbstractButtonView {
 public:
  std::string_view TypeName() const override { return "OpenStoreButton"; }

 protected:
  void OnButtonClicked() override;
};

class InernetWindowButton : public AbstractInternetButtonCheck {
 public:
  std::shared_ptr<WindowConfig> windowConfig;
  bool needCloseActiveWindow = true;
  std::string_view TypeName() const override { return "InernetWindowButton"; }

 protected:
  void OnButtonClickAction() override;
};

class ButtonPlaySoundOnClick : public engine::Component {
 public:
  std::string soundName = "click1";
  bool subscribeOnStart = true;
  void Start() override;
  void PlaySoundOnClick();
  std::string_view TypeName() const override { return "ButtonPlaySoundOnClick"; }
};

// Features one of the studio's apps (the first of the cross-promotion settings) on every third
// activation after the first car entry, until it is tapped.
class FeatureAppPanel : public engine::Component {
 public:
  engine::Ref<engine::Image> img;
  engine::Ref<engine::GameObject> content;
  void Start() override;
  void OpenLink();
  std::string_view TypeName() const override { return "FeatureAppPanel"; }
};

class RateUsStar : public engine::Component, public engine::IPointerEnterHandler, public engine::IPointerClickHandler {
 public:
  engine::Ref<RateUsStar> previousStar, nextStar;
  engine::Ref<engine::GameObject> inactiveStar;  // the dark overlay
  engine::Ref<engine::RateYesNoPopup> yesNoPopup;
  void Start() override;
  void OnPointerEnter(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData& e) override;
  std::string_view TypeName() const override { return "RateUsStar"; }
};

// Hidden until the player first got into a car.
class menuRateUsCheck : public engine::Component {
 public:
  void Start() override;
  std::string_view TypeName() const override { return "menuRateUsCheck"; }
};
class rateUsMenuCheck : public menuRateUsCheck {
 public:
  std::string_view TypeName() const override { return "rateUsMenuCheck"; }
};

class rateUsCheck : public engine::Component {
 public:
  void OnEnable() override;
  std::string_view TypeName() const override { return "rateUsCheck"; }
};

class rateUsButton : public engine::Component {
 public:
  void RateUs();
  std::string_view TypeName() const override { return "rateUsButton"; }
};
