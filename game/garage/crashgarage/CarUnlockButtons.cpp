/*
 * Handles the clicks that open a car, try it out or return to the player's own. The opening and
 * test drive handlers take the car from the showroom at the moment of the click, check their own
 * conditions, change the profile and only then refresh what displays it. The two video buttons do
 * their work in a callback passed to RequestRewardedVideo, so what they checked at the click may
 * have changed by then; they hold refs and test them again.
 */
#include "game/garage/crashgarage/CarUnlockButtons.h"

#include "engine/services/CrossPromotion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "engine/media/Device.h"
#include "engine/media/SoundManager.h"
#include "game/appflow/AudioManager.h"
#include "game/appflow/popups/TextNotification.h"
#include "game/appflow/sceneloader/SceneLoader.h"
#include "game/foundation/userinterfacemanager/extentions/UserInerfaceManagerExtentions.h"
#include "game/garage/TopBar.h"
#include "game/garage/crashgarage/CarSelectScroll.h"
#include "game/garage/crashgarage/CarSelectionExample.h"
#include "game/garage/crashgarage/GarageCarSelectPanel.h"
#include "game/garage/crashgarage/GarageVideo.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/profile/oddscripts/SessionData.h"
#include "game/services/AnalyticsEventer.h"
#include "game/services/InterstitialTimer.h"
#include "game/services/StoreLinks.h"

using UserInterfaceManager::Extentions::UserInerfaceManagerExtentions;

namespace {

CarStats* ShownCar() {
  CarSelectionExample* showroom = CarSelectionExample::Instance.get();
  CarStats* car = showroom ? showroom->CurrentCarStats() : nullptr;
  if (!car) engine::Debug::LogWarning("[Garage] no car on show");
  return car;
}

void Refresh(const engine::Ref<GarageCarSelectPanel>& panel) {
  if (panel) panel->CheckCarForAvailability();
}

void CheckCarLock() {
  if (CarSelectScroll* strip = CarSelectScroll::Instance.get()) strip->CheckCarLock();
}

// What every way of opening a car ends with. Save with the cloud flag: a car was unlocked.
void OpenShownCar(CarStats& car) {
  // The money button runs these same steps itself along with the charge, so a change to how a car
  // is opened has to be made in both places.
  car.OpenCar();
  GameData::SetPlayerCar(car.CarName());
  GameData::Save(true);
}

}  // namespace

std::string crashgarage::StoreAppDetailsUrl() { return StoreAppDetailsUrl(engine::AppInfo::identifier()); }

std::string crashgarage::StoreAppDetailsUrl(const std::string& appId) {
  // The empty string is the signal for a refused id; OpenStorePage tests for it and opens nothing.
  if (!engine::CrossPromotion::IsPlainAppId(appId)) return {};
  return StoreLinks::AppDetailsUrl(appId);
}

void crashgarage::OpenStorePage(const std::string& appId) {
  const std::string url = StoreAppDetailsUrl(appId);
  if (url.empty()) engine::Debug::LogWarning("[Garage] '" + appId + "' is not a store id; no page opens");
  else engine::AppInfo::OpenURL(url);
}

void crashgarage::OpenStorePage() { OpenStorePage(engine::AppInfo::identifier()); }

void BuyCarWithMoneyButton::OnButtonClicked() {
  CarStats* car = ShownCar();
  if (!car) return;
  // Tested before level and money: the first click opens the car, so a second click ends here
  // without a charge.
  if (car->IsCarOpened()) {
    engine::Debug::LogWarning("[BuyCarWithMoneyButton] " + car->CarName() + " is open already: nothing is charged");
    return;
  }
  // Reaching the required level exactly is enough: for LevelRequired 5, level 5 passes and level 4
  // gets the notice.
  if (GameData::Level() < car->LevelRequired) {
    if (TextNotification* toast = TextNotification::Instance.get()) {
      toast->ShowNotification(engine::Localization::CurrentLanguage() == "Russian" ? "Низкий уровень" : "Low level");
    }
    return;
  }
  if (GameData::Money() >= car->CarCost) {
    // The charge, the choice of player car and the unlock all come before the single Save, so one
    // save covers them together. The displays are refreshed after that.
    GameData::SetMoney(GameData::Money() - car->CarCost);
    GameData::SetPlayerCar(car->CarName());
    car->OpenCar();
    GameData::Save(true);
    Refresh(garageCarSelectPanel);
    TopBar::UpdateTopBar();
    CheckCarLock();
    UserInerfaceManagerExtentions::OpenWindow(congratulationWindowConfig, false);
    engine::SoundManager::PlaySound("CarBuy");
  } else {
    UserInerfaceManagerExtentions::OpenWindow(shopPannelConfig, true);
  }
}

void BuyCarWithReviewButton::OnButtonClicked() {
  CarStats* car = ShownCar();
  if (!car) return;
  // The page opens for a car that is open already, too; the return below only skips the unlocking
  // and its success window.
  crashgarage::OpenStorePage();
  if (car->IsCarOpened()) return;
  OpenShownCar(*car);
  Refresh(garageCarSelectPanel);
  TopBar::UpdateTopBar();
  CheckCarLock();
  UserInerfaceManagerExtentions::OpenWindow(successWindowConfig, false);
  engine::SoundManager::PlaySound("CarBuy");
}

void StartTestDriveButton::OnButtonClickAction() {
  CarStats* car = ShownCar();
  if (!car) return;
  if (car->TestDriveWasTaken()) {
    engine::Debug::LogWarning("[StartTestDriveButton] " + car->CarName() + " has had its test drive");
    return;
  }
  // A ref, not the raw pointer, goes into the callback, since the car may be destroyed before the
  // video ends; the callback then does nothing.
  engine::Ref<CarStats> shown = car;
  crashgarage::RequestRewardedVideo(this, button.get(), [shown] {
    if (!shown) return;
    AnalyticsEventer::AddLog("ad_testCar");
    // The test car and the flag are stored before the scene load is requested, so they are in
    // place when the arena starts.
    GameData::SetTestDriveCar(shown->CarName());
    GameData::SetIsTestDrive(true);
    if (AudioManager* audio = AudioManager::Instance.get()) {
      audio->StopMusic();
      audio->PlayGameMusic();
    }
    if (SessionData* session = SessionData::Instance.get()) {
      // Mission and derby trial are switched off so that an earlier choice does not carry over
      // into the test drive.
      session->StartMission = false;
      session->IsStartDerbyTrial = false;
      session->LastMap = SessionData::LastMapChoosePosition::CrashArenas;
    }
    if (SceneLoader* loader = SceneLoader::EnsureExists()) loader->LoadLevelByName(crashgarage::kTestDriveScene);
    if (InterstitialTimer* timer = InterstitialTimer::Instance.get()) timer->ShowInterstitialIfReadyGameplay();
  });
}

// Only the flag is dropped. The test car's name stays stored, but ResetModelButton ignores it once
// the flag is false.
void ExpireTestdriveButton::OnButtonClicked() { GameData::SetIsTestDrive(false); }

void StartVideoToUnlockCarButton::OnButtonClickAction() {
  CarStats* car = ShownCar();
  if (!car) return;
  // A count of 0 or less means the car is not offered for videos. Without this test one video
  // would open it, as 1 >= 0 holds.
  if (car->IsCarOpened() || car->adsRequiredToWatch <= 0) return;
  engine::Ref<CarStats> shown = car;
  // Panel and window are copied so that the callback does not read members of a button that may be
  // gone by then.
  engine::Ref<GarageCarSelectPanel> panel = garageCarSelectPanel;
  std::shared_ptr<WindowConfig> window = congratulationWindow;
  crashgarage::RequestRewardedVideo(this, button.get(), [shown, panel, window] {
    // The car may have been opened another way while the video ran; the view is then not counted.
    if (!shown || shown->IsCarOpened()) return;
    AnalyticsEventer::AddLog("ad_unlockCar");
    shown->IncrementAdsWatchedToUnlock();
    // With 3 videos required, the first two raise the count to 1 and 2 and just refresh the panel;
    // the third opens the car.
    if (shown->GetAdsWatchedToUnlock() >= shown->adsRequiredToWatch) {
      OpenShownCar(*shown);
      TopBar::UpdateTopBar();
      CheckCarLock();
      UserInerfaceManagerExtentions::OpenWindow(window, false);
      engine::SoundManager::PlaySound("CarBuy");
    }
    Refresh(panel);
  });
}

void ResetModelButton::OnButtonClicked() {
  if (!garageCarSelectPanel) return;
  CarSelectionExample* showroom = CarSelectionExample::Instance.get();
  engine::GameObject* shown = showroom ? showroom->GetSelectedCar() : nullptr;
  if (!comingSoonPanelOpened && shown && GameData::IsCarOpened(shown->name())) {
    GameData::SetPlayerCar(shown->name());
    return;
  }
  // Reached when the shown car was not made the player's: the panel goes to the test car during a
  // test drive, otherwise to the stored player car.
  garageCarSelectPanel->SelectCarWithName(GameData::IsTestDrive() ? GameData::TestDriveCar() : GameData::PlayerCar());
}
