/*
 * Decides which garage panels show for the car the showroom currently presents, and fills in the
 * closed-car details. CheckCarForAvailability is the centre: it reads the car's state, switches
 * the panels, refreshes the stats and moves the strip to the car. Since the car comes from the
 * showroom singleton, a selection has to reach the showroom before the panels are checked. Opening
 * the garage window resets the coming-soon and upgrade panels through a window event.
 */
#include "game/garage/crashgarage/GarageCarSelectPanel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/userinterfacemanager/core/UserInterfaceManager.h"
#include "game/garage/crashgarage/CarSelectScroll.h"
#include "game/garage/crashgarage/CarSelectionExample.h"
#include "game/garage/crashgarage/CarStatsPanel.h"
#include "game/garage/crashgarage/SubPanels.h"
#include "game/profile/oddscripts/GameData.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
// Null without a showroom; callers then leave their panels as they are.
CarStats* ShownCar() {
  CarSelectionExample* showroom = CarSelectionExample::Instance.get();
  return showroom ? showroom->CurrentCarStats() : nullptr;
}
}  // namespace

void ClosedCarPanel::LevelReqirement::CheckLevelReqirement(const CarStats& car) {
  if (levelRequiredText) levelRequiredText->SetText(std::to_string(car.LevelRequired));
  // Reaching the required level is enough: level 5 for a requirement of 5 shows the unlocked
  // sprite.
  if (lockImage) lockImage->sprite = GameData::Level() < car.LevelRequired ? lockSprite : unLockSprite;
}

void ClosedCarPanel::TestDrive::CheckTestDriveAvailibility(const CarStats& car) {
  const bool taken = car.TestDriveWasTaken();
  SetActive(testDriveButton, !taken);
  // The video offer replaces the test drive once that is taken. A car that requires 0 videos then
  // shows neither button.
  const bool videos = taken && car.adsRequiredToWatch != 0;
  SetActive(buyCarWithAdsButton, videos);
  if (videos && buyCarWithAdsProgressText) {
    buyCarWithAdsProgressText->SetText(std::to_string(car.GetAdsWatchedToUnlock()) + "/" +
                                       std::to_string(car.adsRequiredToWatch));
  }
}

void ClosedCarPanel::Awake() {
  // Remembered before SetupPannel can move the button, so that it can be put back for a car sold
  // for money.
  if (buyWithAds) startPosition = buyWithAds->anchoredPosition();
}

void ClosedCarPanel::SetupPannel() {
  CarStats* car = ShownCar();
  if (!car) return;
  if (car->AdsOnlyBought) {
    // A car bought only with videos has no price button, so the video button takes its place.
    if (buyWithAds && buyWithMoney) buyWithAds->SetAnchoredPosition(buyWithMoney->anchoredPosition());
    if (buyWithMoney) buyWithMoney->gameObject()->SetActive(false);
  } else {
    // The same panel serves one car after another, so the changes made for a videos-only car are
    // undone here.
    if (buyWithAds) buyWithAds->SetAnchoredPosition(startPosition);
    if (carCostText) carCostText->SetText(engine::text::FormatNumber(car->CarCost, "0"));
    if (buyWithMoney) buyWithMoney->gameObject()->SetActive(true);
  }
  levelReqirement.CheckLevelReqirement(*car);
  testDrive.CheckTestDriveAvailibility(*car);
}

void ComingSoonPanel::OnEnable() {
  if (commingSoonPannelOpened) commingSoonPannelOpened->SendEventWithParams(true);
  if (CarSelectScroll* strip = CarSelectScroll::Instance.get()) strip->ResetCarItems();
  if (CarSelectionExample* showroom = CarSelectionExample::Instance.get()) {
    // The selected car's model is hidden while this panel is up.
    if (engine::GameObject* car = showroom->GetSelectedCar()) car->SetActive(false);
  }
}

void ComingSoonPanel::OnDisable() {
  if (commingSoonPannelOpened) commingSoonPannelOpened->SendEventWithParams(false);
}

void GarageCarSelectPanel::SelectCarWithName(const std::string& carName) {
  if (CarSelectionExample* showroom = CarSelectionExample::Instance.get()) showroom->SelectCarWithName(carName);
  CheckCarForAvailability();
}

void GarageCarSelectPanel::CheckCarForAvailability() {
  CarStats* car = ShownCar();
  if (!car) return;
  const bool opened = car->IsCarOpened();
  // A closed car gets exactly one of two panels: the review panel if it opens with a review,
  // otherwise the closed-car panel.
  SetActive(openWithReviewPannel, car->OpenWithReview && !opened);
  if (closedCarPanel) closedCarPanel->gameObject()->SetActive(!car->OpenWithReview && !opened);
  // The panel may already be active when one closed car follows another, so its OnEnable alone
  // would not refill it.
  if (!opened && closedCarPanel) closedCarPanel->SetupPannel();
  SetActive(upgradeButton, opened);
  SetActive(comingSoonPanel, false);
  if (carStatsPanel) carStatsPanel->UpdateCarStats();
  if (CarSelectionExample* showroom = CarSelectionExample::Instance.get()) showroom->MoveCarSelectScrollToSelectedCar();
}

void GarageCarSelectPanel::Awake() {
  windowListener_ = UserInterfaceManager::Management::UserInterfaceManager::onOpenWindow().Add(
      this, [this](const std::string& id) { OnWindowOpened(id); });
}

void GarageCarSelectPanel::OnDestroy() {
  UserInterfaceManager::Management::UserInterfaceManager::onOpenWindow().Remove(windowListener_);
}

void GarageCarSelectPanel::OnWindowOpened(const std::string& windowId) {
  // The event reports every opened window; only the garage's own id matters here.
  if (!garagePanelConfig || windowId != garagePanelConfig->id) return;
  SetActive(comingSoonPanel, false);
  if (upgradePannelView) upgradePannelView->HidePannel();
}
