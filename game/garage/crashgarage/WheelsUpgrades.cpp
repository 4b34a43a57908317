/*
 * Tries rims, camber and suspension height on the showroom car and writes them to that car's stats
 * only on install. A tap on an entry goes to WheelsUpgrades::PreviewWheel, which remembers the
 * entry, works out the price and fits the rims; InstallUpgrade later charges that remembered price
 * for that remembered entry. Opening the tab puts the stats' values back on the car and the
 * sliders. The shown car is looked up afresh on each call, and work that needs it is skipped when
 * there is none.
 */
#include "game/garage/crashgarage/WheelsUpgrades.h"
#include "game/garage/walkin/CustomisationWidgets.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/ui/TweenShortcuts.h"
#include "engine/vehicle/CarCustomization.h"
#include "game/foundation/userinterfacemanager/extentions/UserInerfaceManagerExtentions.h"
#include "game/garage/TopBar.h"
#include "game/garage/crashgarage/CarSelectionExample.h"
#include "game/profile/oddscripts/GameConstants.h"
#include "game/profile/oddscripts/GameData.h"

namespace {

CarStats* ShownCar() {
  CarSelectionExample* showroom = CarSelectionExample::Instance.get();
  return showroom ? showroom->CurrentCarStats() : nullptr;
}

void SetActive(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

// Ownership is stored per pair of rims id and car name, so the same rims are bought separately for
// each car: id 4 on a car named Van fills the pattern as RIMS_4_CAR_Van. Changing the pattern or a
// car's name loses the purchases recorded under the old key.
std::string BoughtKey(int id, const std::string& car) {
  return GameConstants::Key(WheelItem::IS_BOUGHT_ON_CAR_PATTERN, id, car);
}

// Moves only the live car controller, both axles to the same distance.
// CarStats::SuspensionDistance is left alone, which is what lets a trial setting be undone.
void ApplySuspension(CarStats& car, float distance) {
  if (auto* c = car.carControllerV3.get()) {
    engine::CarCustomization::SetFrontSuspensionsDistances(c, distance);
    engine::CarCustomization::SetRearSuspensionsDistances(c, distance);
  }
}

void ApplyCamber(CarStats& car, float camber) {
  if (auto* c = car.carControllerV3.get()) {
    engine::CarCustomization::SetFrontCambers(c, camber);
    engine::CarCustomization::SetRearCambers(c, camber);
  }
}

}  // namespace

void WheelItem::SelectItem() {
  if (WheelsUpgrades* tab = WheelsUpgrades::Instance.get()) tab->PreviewWheel(this);
  SetBackImage(ChosenBack);
}

void WheelItem::ResetItem() {
  SetActive(ClosedItemBack, false);
  HideInstalledBack();
  SetBackImage(UnchosenBack);
}

void WheelItem::ShowInstalledBack() { SetActive(InstalledItemBack, true); }
void WheelItem::HideInstalledBack() { SetActive(InstalledItemBack, false); }

void WheelItem::SetBackImage(const std::shared_ptr<const engine::Sprite>& sprite) {
  if (ItemBack) ItemBack->sprite = sprite;
}

// A missing record reads as 0, so rims count as not bought until BuyRimsOnSelectedCar has stored
// 1. Without a shown car the answer is false.
bool WheelItem::IsBoughtOnSelectedCar() const {
  CarStats* car = ShownCar();
  return car && engine::PlayerPrefs::GetInt(BoughtKey(Id, car->CarName()), 0) == 1;
}

void WheelItem::BuyRimsOnSelectedCar() const {
  CarStats* car = ShownCar();
  if (!car) return;
  engine::PlayerPrefs::SetInt(BoughtKey(Id, car->CarName()), 1);
  engine::PlayerPrefs::Save();
}

void WheelsUpgrades::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

// Empty slots are skipped and the first match wins if two entries share an id. Returns null when
// no entry has it.
WheelItem* WheelsUpgrades::ItemWithId(int id) const {
  for (const auto& item : WheelItems) {
    if (item && item->Id == id) return item.get();
  }
  return nullptr;
}

void WheelsUpgrades::OnEnable() {
  CarStats* car = ShownCar();
  if (!car) return;
  // The sliders are set without notifying, so filling them in does not call back into the handlers
  // that adjust the car.
  if (CamberSlider) CamberSlider->SetValueWithoutNotify(car->Camber);
  if (SuspSlider) SuspSlider->SetValueWithoutNotify(car->SuspensionDistance);
  wheelPrice = 0.f;
  HidePrice();
  ShowAvailableWheels();
  SetLastBoughtUpgrades();
}

void WheelsUpgrades::ShowAvailableWheels() {
  CarStats* car = ShownCar();
  if (!car) return;
  if (!ResetToCurrentRims(*car)) {
    engine::Debug::LogWarning("[WheelsUpgrades] " + car->CarName() + " has rims " + std::to_string(car->CurrentRimsId) +
                              " that the list does not hold");
  }
  // The car's default rims are recorded as bought each time the list is shown, so they never carry
  // a price afterwards. SetLastBoughtUpgrades runs after this in OnEnable and previews with that
  // record in place.
  if (WheelItem* standard = ItemWithId(car->DefaultRimsId)) standard->BuyRimsOnSelectedCar();
}

// Undoes slider moves that were not installed: the stats still hold the last installed camber and
// suspension, so they are applied to the controller again and copied back to the sliders.
void WheelsUpgrades::SetLastBoughtUpgrades() {
  CarStats* car = ShownCar();
  if (!car) return;
  ApplyCamber(*car, car->Camber);
  ApplySuspension(*car, car->SuspensionDistance);
  if (CamberSlider) CamberSlider->SetValueWithoutNotify(car->Camber);
  if (SuspSlider) SuspSlider->SetValueWithoutNotify(car->SuspensionDistance);
  ResetToCurrentRims(*car);
}

bool WheelsUpgrades::ResetToCurrentRims(CarStats& car) {
  for (const auto& item : WheelItems) {
    if (item) item->ResetItem();
  }
  // The entries are cleared first, because the marks set below would otherwise be wiped again. If
  // no entry has the car's rims id, the list stays unmarked and nothing is previewed.
  WheelItem* current = ItemWithId(car.CurrentRimsId);
  if (!current) return false;
  PreviewWheel(current);
  current->SetBackImage(current->ChosenBack);
  current->ShowInstalledBack();
  return true;
}

void WheelsUpgrades::PreviewWheel(WheelItem* item) {
  CarStats* car = ShownCar();
  if (!item || !car) return;
  const std::vector<int> fitted = car->GetAvailableRimsIds();
  // Rims the car does not offer are refused before currItem_ and wheelPrice change, so an earlier
  // preview and its price stay valid for InstallUpgrade.
  if (std::find(fitted.begin(), fitted.end(), item->Id) == fitted.end()) {
    engine::Debug::LogWarning("[WheelsUpgrades] " + car->CarName() + " has no rims " + std::to_string(item->Id));
    return;
  }
  // Must be set before HidePrice, which reads it to decide about the install button.
  currItem_ = item;
  // Rims that are fitted or already bought for this car cost nothing; others cost ItemPrice.
  // InstallUpgrade charges wheelPrice as it stands, so it has to be set in both branches.
  if (item->Id == car->CurrentRimsId || item->IsBoughtOnSelectedCar()) {
    wheelPrice = 0.f;
    HidePrice();
  } else {
    wheelPrice = item->ItemPrice;
    ShowPrice();
  }
  // The list size stands for "not found yet", so only the first entry with this id sets the
  // position. The same pass gives each entry its unchosen background.
  int position = static_cast<int>(WheelItems.size());
  for (size_t i = 0; i < WheelItems.size(); ++i) {
    if (!WheelItems[i]) continue;
    WheelItems[i]->DeselectItem();
    if (position == static_cast<int>(WheelItems.size()) && WheelItems[i]->Id == item->Id) position = static_cast<int>(i);
  }
  car->SetRims(item->Id);
  if (scrollRect && !WheelItems.empty()) {
    // The scroll target is one entry before the chosen one, as a share of the list: index 4 of 10
    // gives 3 / 10 = 0.3, reached in half a second.
    engine::DOHorizontalNormalizedPos(scrollRect.get(),
                                      static_cast<float>(position - 1) / static_cast<float>(WheelItems.size()), 0.5f);
  }
  // Has to follow the loop, which has just deselected this entry along with the others.
  item->SetBackImage(item->ChosenBack);
}

void WheelsUpgrades::ShowPrice() {
  // The button is enabled again only when the price goes from hidden to shown; the text is
  // refreshed on every call, since the price can change while it is visible.
  if (priceGameObject && !priceGameObject->activeSelf()) {
    if (InstallButton) InstallButton->SetInteractable(true);
    priceGameObject->SetActive(true);
  }
  if (PriceText) PriceText->SetText(engine::text::FormatNumber(wheelPrice, "0"));
}

void WheelsUpgrades::HidePrice() {
  SetActive(priceGameObject, false);
  CarStats* car = ShownCar();
  WheelItem* item = currItem_.get();
  if (item && car && !item->IsBoughtOnSelectedCar() && item->Id != car->DefaultRimsId && InstallButton) {
    InstallButton->SetInteractable(false);
  }
}

void WheelsUpgrades::SetSuspensionDistancesBySlider(engine::Slider* slider) {
  CarStats* car = ShownCar();
  // Slider events are ignored while the tab is hidden, so they cannot alter the car from there.
  if (!slider || !car || !gameObject()->activeInHierarchy()) return;
  ApplySuspension(*car, slider->value());
}

void WheelsUpgrades::SetCamberBySlider(engine::Slider* slider) {
  CarStats* car = ShownCar();
  if (!slider || !car || !gameObject()->activeInHierarchy()) return;
  ApplyCamber(*car, slider->value());
}

void WheelsUpgrades::InstallUpgrade() {
  CarStats* car = ShownCar();
  WheelItem* item = currItem_.get();
  if (!car || !item) {
    engine::Debug::LogWarning("[WheelsUpgrades] nothing previewed to install");
    return;
  }
  // Money equal to the price is enough. With a price of 0 and no debt this passes, so owned rims
  // and new slider values install free of charge.
  if (GameData::Money() < wheelPrice) {
    UserInterfaceManager::Extentions::UserInerfaceManagerExtentions::OpenWindow(shopPanelConfig, false);
    return;
  }
  GameData::SetMoney(GameData::Money() - wheelPrice);
  GameData::Save(false);
  TopBar::UpdateTopBar();
  // The previewed values become the saved ones here. All three stats are set before
  // SaveWheelsUpgrades, so it runs on the complete set.
  if (SuspSlider) car->SuspensionDistance = SuspSlider->value();
  if (CamberSlider) car->Camber = CamberSlider->value();
  car->CurrentRimsId = item->Id;
  item->BuyRimsOnSelectedCar();
  car->SaveWheelsUpgrades();
  // The rims are now owned, so the price is cleared and a second press does not charge for them
  // again.
  wheelPrice = 0.f;
  HidePrice();
  onSuccessBuy.Invoke();
}

void SliderTextShow::Awake() {
  if (!txt) txt = GetComponent<engine::Text>();
}

void SliderTextShow::ShowValue(float value) {
  if (txt) txt->SetText(engine::text::ToString(value) + add);
}

void SliderTextShow::ShowValueWheelDrive(float value) { walkin::SetDriveTrainFromSlider(value); }

void SliderTextShow::ShowValueMultipliedBy100(float value) {
  // The cast drops the fraction instead of rounding: 0.256 gives 25.
  if (txt) txt->SetText(std::to_string(static_cast<int>(value * 100.f)) + add);
}
