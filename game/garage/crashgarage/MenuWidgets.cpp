/*
 * Implements the small widgets of the garage windows, which work mostly on their own. Buttons pass
 * their click on to the window manager, the advert timer or the store page. The featured-app and
 * rate-us pieces decide from flags in PlayerPrefs whether they stay visible, so their behaviour
 * carries over between sessions. The input blocker registers itself for others to switch on and
 * switches itself off again.
 */
#include "game/garage/crashgarage/MenuWidgets.h"

#include <algorithm>
#include <string>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "engine/media/Device.h"
#include "engine/media/SoundManager.h"
#include "engine/services/CrossPromotion.h"
#include "engine/services/EngineAnalytics.h"
#include "engine/ui/Button.h"
#include "game/appflow/popups/StrategyOpenPopup.h"
#include "game/foundation/userinterfacemanager/core/UserInterfaceManager.h"
#include "game/foundation/userinterfacemanager/extentions/UserInerfaceManagerExtentions.h"
#include "game/garage/crashgarage/CarUnlockButtons.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/services/InterstitialTimer.h"

using engine::PlayerPrefs;
using Manager = UserInterfaceManager::Management::UserInterfaceManager;

void OwnedCarView::UpdateView() {
  const auto& cars = GameData::savedValues.savedCars;
  const auto open = std::count_if(cars.begin(), cars.end(), [](const auto& c) { return GameData::IsCarOpened(c.name); });
  SetText(engine::Localization::Format("owned", {std::to_string(open), std::to_string(cars.size())}));
}

void ShopButtonView::SetPlusVisibleStatus(bool status) {
  // The two objects are alternatives, so one is shown exactly when the other is hidden.
  if (plusGameObject) plusGameObject->SetActive(status);
  if (plugGameObject) plugGameObject->SetActive(!status);
}

void ShopButtonView::SetImageRaycast(bool status) {
  if (shopButtonImage) shopButtonImage->raycastTarget = status;
}

void SmartShopBackButton::OnButtonClicked() {
  Manager* manager = Manager::Instance();
  if (!manager) return;
  // With several windows open, closing the top one reveals the one below. With one or none, the
  // last window is looked up by id among configs, and the default is used when nothing matches.
  if (manager->CurrentOpenedWindowsCount() > 1) {
    manager->CloseLastWindow();
    return;
  }
  std::shared_ptr<WindowConfig> target = defaultOpenWindow;
  for (const auto& config : configs) {
    if (config && config->Id() == OrderWindowHandler::LasWindow) {
      target = config;
      break;
    }
  }
  UserInterfaceManager::Extentions::UserInerfaceManagerExtentions::OpenWindow(target, true);
}

void GUILocker::Awake() {
  Instance = this;
  StrategyOpenPopup::guiLocker = gameObject();
  gameObject()->SetActive(false);
  // Set last, so an OnEnable arriving before Awake has finished starts no release timer.
  awake_ = true;
}

void GUILocker::OnEnable() {
  if (awake_) StartCoroutine(Release());
}

engine::Routine GUILocker::Release() {
  co_await engine::WaitForSeconds{delay};
  gameObject()->SetActive(false);
}

void GUILocker::OnDestroy() {
  // Clears the reference only if it still points here, so a newer locker stays registered.
  if (Instance.get() == this) Instance = nullptr;
}

void ScrollButton::OnButtonClicked() {
  if (!scrollRect) return;
  if (scrollRect->horizontal) {
    // Clamped to the ends of the strip: 0.95 with a delta of 0.1 stops at 1. A negative delta
    // scrolls back, and horizontal wins if both directions are on.
    scrollRect->SetHorizontalNormalizedPosition(std::clamp(scrollRect->horizontalNormalizedPosition() + delta, 0.f, 1.f));
  } else if (scrollRect->vertical) {
    scrollRect->SetVerticalNormalizedPosition(std::clamp(scrollRect->verticalNormalizedPosition() + delta, 0.f, 1.f));
  }
}

void AdsTimerButton::OnButtonClicked() {
  InterstitialTimer* timer = InterstitialTimer::Instance.get();
  if (!timer) return;
  if (isGameplay) timer->ShowInterstitialIfReadyGameplay();
  else timer->ShowInterstitialIfReadyNonGameplay();
}

void OpenStoreButton::OnButtonClicked() { crashgarage::OpenStorePage(); }

void InernetWindowButton::OnButtonClickAction() {
  UserInterfaceManager::Extentions::UserInerfaceManagerExtentions::OpenWindow(windowConfig, needCloseActiveWindow);
}

void ButtonPlaySoundOnClick::Start() {
  // With this off, PlaySoundOnClick has to be called from elsewhere.
  if (!subscribeOnStart) return;
  auto* button = GetComponent<engine::Button>();
  if (!button) {
    engine::Debug::Log("[ButtonPlaySoundOnClick].Start() Can't add onClick event because [Button] component is missing!");
    return;
  }
  button->onClick.AddListener(this, [this] { PlaySoundOnClick(); });
}

void ButtonPlaySoundOnClick::PlaySoundOnClick() {
  // Plays at a fiftieth of the player's volume setting: 0.5 gives 0.01.
  engine::SoundManager::PlayUISound(soundName, 0.02f * engine::SoundManager::soundVolume());
}

void FeatureAppPanel::Start() {
  // A missing FirstLaunch key reads as 1, so a new player's starts are not counted.
  if (PlayerPrefs::GetInt("FirstLaunch", 1) == 0 && PlayerPrefs::GetInt("FeatureAppClicked", 0) != 1) {
    const int counter = PlayerPrefs::GetInt("FeatureAppCounter", 0) + 1;
    PlayerPrefs::SetInt("FeatureAppCounter", counter);
    // The stored count goes 1, 2, 3; the third start shows the panel and resets the count to 0.
    // The other starts fall through to the end and hide the object.
    if (counter == 3) {
      PlayerPrefs::SetInt("FeatureAppCounter", 0);
      auto settings = engine::CrossPromotion::Settings();
      if (img) {
        img->sprite = settings && !settings->apps.empty() ? engine::Sprite::Create(settings->apps.front().sprite) : nullptr;
      }
      if (content) content->SetActive(true);
      return;
    }
  }
  gameObject()->SetActive(false);
}

void FeatureAppPanel::OpenLink() {
  engine::EngineAnalytics::CustomEvent("FEATURING APP CLICKED");
  // Stored before the app is opened, so after one tap the panel stays hidden on later starts, even
  // if the settings hold no app.
  PlayerPrefs::SetInt("FeatureAppClicked", 1);
  auto settings = engine::CrossPromotion::Settings();
  if (settings && !settings->apps.empty()) engine::CrossPromotion::OpenApp(settings->apps.front().appId);
}

void RateUsStar::Start() {
  // Only the first star of the row runs this; it walks the chain and uncovers up to five stars, so
  // the row starts fully lit.
  if (previousStar) return;
  RateUsStar* star = this;
  for (int i = 0; star && i < 5; ++i, star = star->nextStar.get()) {
    if (star->inactiveStar) star->inactiveStar->SetActive(false);
  }
}

void RateUsStar::OnPointerEnter(engine::PointerEventData&) {
  // The row has five stars; a miswired chain cannot loop.
  int i = 0;
  // Hovering the third of five stars uncovers 3, 2 and 1 here, and the loop below covers 4 and 5.
  for (RateUsStar* star = this; star && i < 5; star = star->previousStar.get(), ++i) {
    if (star->inactiveStar) star->inactiveStar->SetActive(false);
  }
  i = 0;
  for (RateUsStar* star = nextStar.get(); star && i < 5; star = star->nextStar.get(), ++i) {
    if (star->inactiveStar) star->inactiveStar->SetActive(true);
  }
}

void RateUsStar::OnPointerClick(engine::PointerEventData&) {
  // Every star gives the same answer; which one was clicked is not passed on.
  if (yesNoPopup) yesNoPopup->Accept();
}

void menuRateUsCheck::Start() {
  if (PlayerPrefs::GetInt("FirstLaunch", 1) == 1) gameObject()->SetActive(false);
}

void rateUsCheck::OnEnable() {
  // Checked on each enable, so a press stored in the meantime hides the object the next time it is
  // switched on.
  if (PlayerPrefs::GetInt("rateUsPressed", 0) == 1) gameObject()->SetActive(false);
}

void rateUsButton::RateUs() { crashgarage::OpenStorePage(); }
