/*
 * Carries an upgrade purchase from the item's button through a confirmation dialog to the charge.
 * BuyUpgrade checks the money and hands the dialog two callbacks; confirming leads to Install,
 * cancelling only resets the stats overlays. UpdateItem has to run first, since it stores the car
 * that Install works on. Install repeats the checks, because money and levels can change while the
 * dialog waits.
 */
#include "game/garage/crashgarage/ConfirmationPanel.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/foundation/userinterfacemanager/extentions/UserInerfaceManagerExtentions.h"
#include "game/garage/TopBar.h"
#include "game/garage/crashgarage/CarStatsPanel.h"
#include "game/profile/oddscripts/GameConstants.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/vehicle/carstats/CarStats.h"

namespace {

// Cuts out the first placeholder and leaves the spaces around it: "Level {0} needed" keeps two
// spaces in the middle. Text without a placeholder comes back unchanged.
std::string WithEmptyValue(std::string_view format) {
  std::string s(format);
  if (auto at = s.find("{0}"); at != std::string::npos) s.erase(at, 3);
  return s;
}

void ResetOverlays() {
  if (CarStatsPanel* stats = CarStatsPanel::Instance.get()) stats->ResetUpgradedImages(true);
}

}  // namespace

void ConfirmationPanel::Start() {
  _image = GetComponent<engine::Image>();
  if (_image) _image->SetEnabled(false);
  // Start drops stored actions and hides the panel, so the dialog must not be opened before Start
  // has run.
  onConfirmAction = nullptr;
  onCancelAction = nullptr;
  if (Panel) Panel->SetActive(false);
}

void ConfirmationPanel::OpenConfirmPanel(float price, std::function<void()> confirm, std::function<void()> cancel) {
  if (Panel) Panel->SetActive(true);
  // The label shows the price rounded to a whole number, 99.5 as 100, while the item compares and
  // charges the unrounded Cost.
  if (PriceText) PriceText->SetText(std::to_string(static_cast<long long>(std::lround(price))));
  onConfirmAction = std::move(confirm);
  onCancelAction = std::move(cancel);
  if (_image) _image->SetEnabled(true);
}

void ConfirmationPanel::ConfirmPurchase() {
  if (_image) _image->SetEnabled(false);
  // Taken out first: the action may open the dialog again.
  if (auto act = std::exchange(onConfirmAction, nullptr)) act();
  onCancelAction = nullptr;
  if (Panel) Panel->SetActive(false);
}

void ConfirmationPanel::CancelConfirmation() {
  if (_image) _image->SetEnabled(false);
  // The exchange leaves an empty function behind, so a second click finds nothing to run. An empty
  // cancel action is allowed and simply skipped.
  if (auto act = std::exchange(onCancelAction, nullptr)) act();
  onConfirmAction = nullptr;
  if (Panel) Panel->SetActive(false);
}

void ConfirmationPanel::SetInteractable(bool on) {
  if (!Panel) return;
  for (engine::Button* b : Panel->GetComponentsInChildren<engine::Button>()) b->SetInteractable(on);
}

void UpgradeItem::Awake() { _button = GetComponent<engine::Button>(); }

void UpgradeItem::UpdateItem(CarStats* car) {
  car_ = car;
  // All three panels go off first, so that the branch taken below leaves just one of them on.
  for (const auto& panel : {BlockPanel, InstalledPanel, AvailablePanel}) {
    if (panel) panel->SetActive(false);
  }
  if (itemLevel < 2) {
    if (_button) _button->SetInteractable(false);
    if (InstalledPanel) InstalledPanel->SetActive(true);
    if (ItemInstalledText) ItemInstalledText->SetText(WithEmptyValue(GameConstants::UpgradeItemInstalled));
  } else if (itemLevel == 2) {
    if (_button) _button->SetInteractable(true);
    if (AvailablePanel) AvailablePanel->SetActive(true);
    if (ItemCostText) ItemCostText->SetText(std::to_string(static_cast<long long>(std::lround(Cost))));
  } else {
    if (_button) _button->SetInteractable(false);
    if (BlockPanel) BlockPanel->SetActive(true);
    if (RequirementText) RequirementText->SetText(WithEmptyValue(GameConstants::UpgradeItemLocked));
  }
}

void UpgradeItem::BuyUpgrade() {
  if (GameData::Money() < Cost) {
    // The purchase stops here, so a previewed gain is taken off the stats bars before the shop
    // opens.
    ResetOverlays();
    UserInterfaceManager::Extentions::UserInerfaceManagerExtentions::OpenWindow(shopPannel, true);
    return;
  }
  ConfirmationPanel* dialog = ConfirmationPanel::Instance.get();
  if (!dialog) {
    engine::Debug::LogError("[UpgradeItem] no confirmation dialog in the scene");
    return;
  }
  // The dialog can outlive this item; through the ref, a confirm after its destruction does
  // nothing instead of calling into a dead object.
  engine::Ref<UpgradeItem> self(this);
  dialog->OpenConfirmPanel(
      Cost, [self] { if (UpgradeItem* i = self.get()) i->Install(); }, [] { ResetOverlays(); });
}

void UpgradeItem::Install() {
  CarStats* car = car_.get();
  if (!car || upgradeName.empty()) {
    engine::Debug::LogWarning("[UpgradeItem] no car or upgrade to install; nothing is charged");
    return;
  }
  const int installed = car->GetCarUpgradeLevel(upgradeName);
  // A level at or below the installed one is refused: with level 2 installed, confirming level 2
  // again costs nothing.
  if (itemLevel <= installed || itemLevel > GameConstants::UpgradeTotalSteps) {
    engine::Debug::LogWarning("[UpgradeItem] level " + std::to_string(itemLevel) + " of " + upgradeName + " on " +
                              car->CarName() + " is not above the installed " + std::to_string(installed) +
                              " or past the last; nothing is charged");
    return;
  }
  if (GameData::Money() < Cost) return;  // spent while the dialog was open
  // The level is installed and the money taken before the one Save, so both are stored together.
  car->InstallCarUpgradeLevel(upgradeName, itemLevel);
  GameData::SetMoney(GameData::Money() - Cost);
  GameData::Save(false);
  TopBar::UpdateTopBar();
  // This also restarts the overlay bars from the new values, which replaces the preview of the
  // gain.
  if (CarStatsPanel* stats = CarStatsPanel::Instance.get()) stats->UpdateCarStats();
  UpdateItem(car);
}
