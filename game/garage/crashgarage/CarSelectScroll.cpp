/*
 * Runs a strip of car buttons: it gathers the active ones, numbers them and keeps one highlighted.
 * A tap goes from the button to the strip's SelectCar, which informs the panel, resets the buttons
 * and then marks the tapped one; that order matters, because the reset clears every highlight.
 * Which cars are open and which one the player drives is asked of GameData each time, so the strip
 * keeps no copy that could go stale.
 */
#include "game/garage/crashgarage/CarSelectScroll.h"
#include "game/garage/crashgarage/StripView.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/media/SoundManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TweenShortcuts.h"
#include "game/garage/crashgarage/CarSelectionExample.h"
#include "game/garage/crashgarage/CarStatsPanel.h"
#include "game/garage/crashgarage/GarageCarSelectPanel.h"
#include "game/profile/oddscripts/GameConstants.h"
#include "game/profile/oddscripts/GameData.h"

namespace {
// One key per car, so tapping one new car leaves the badges of the others.
std::string ClickedKey(const std::string& car) { return GameConstants::Key(GameConstants::IsNewCarGarageClicked, car); }
}  // namespace

void CarSelectItem::Awake() {
  // The badge shows only for a new car that has not been tapped yet; SelectCar on the item stores
  // that tap.
  if (NewBadge) NewBadge->SetActive(IsNewCar && engine::PlayerPrefs::GetInt(ClickedKey(CarName), 0) == 0);
  if (selectedCarImage) selectedCarImage->sprite = ChosenSprite;
}

// Common step behind the three Set...Sprite methods. Choosing enlarges the button by 5 percent and
// shows its frame; the other two states restore the size and swap the picture.
void CarSelectItem::SetRawStatus(bool isChosen, bool isLocked) {
  _isChosen = isChosen;
  const float s = isChosen ? 1.05f : 1.f;
  transform()->SetLocalScale({s, s, 1.f});
  engine::GameObject* frame = selectedCarImage && selectedCarImage->transform()->parent()
                                  ? selectedCarImage->transform()->parent()->gameObject()
                                  : nullptr;
  if (isChosen) {
    // Hides the lock even on a locked car, which is why the strip's SelectCar calls ShowLock after
    // choosing one.
    if (Lock) Lock->SetActive(false);
    CarSelectionExample* showroom = CarSelectionExample::Instance.get();
    // The text comes from the showroom's current car, not from this item, so the showroom must
    // already be on this car.
    if (carModelText && showroom && showroom->CurrentCarStats()) carModelText->SetText(showroom->CurrentCarStats()->CarModel);
    if (frame) frame->SetActive(true);
  } else {
    if (frame) frame->SetActive(false);
    if (Lock) Lock->SetActive(isLocked);
    if (carImage) carImage->sprite = isLocked ? BlockedSprite : UnchosenSprite;
  }
}

void CarSelectItem::ShowLock() {
  if (Lock) Lock->SetActive(true);
}

void CarSelectItem::HideLock() {
  if (Lock) Lock->SetActive(false);
}

void CarSelectItem::SelectCar() {
  // A second tap on the chosen button does nothing; Reselect avoids this test by calling the strip
  // directly.
  if (_isChosen) return;
  if (!clickSound.empty()) engine::SoundManager::PlaySound(clickSound);
  if (IsNewCar) {
    engine::PlayerPrefs::SetInt(ClickedKey(CarName), 1);
    if (NewBadge) NewBadge->SetActive(false);
  }
  CarStatsPanel::Show();
  if (CarSelectScroll* strip = CarSelectScroll::Instance.get()) strip->SelectCar(this);
}

void CarSelectScroll::Refresh() {
  _carSelectItems.clear();
  if (contentPanel) {
    for (int i = 0; i < contentPanel->childCount(); ++i) {
      engine::GameObject* child = contentPanel->GetChild(i)->gameObject();
      // Inactive buttons are left out and so take no number on the strip.
      if (!child->activeSelf()) continue;
      if (auto* item = child->GetComponent<CarSelectItem>()) _carSelectItems.emplace_back(item);
    }
  }
  ResetCarItems();
  // Must come before any scrolling, because the slider position is worked out from carNum.
  SetCarNum();
  if (garageCarSelectPanel) garageCarSelectPanel->CheckCarForAvailability();
  if (CarSelectionExample* showroom = CarSelectionExample::Instance.get()) showroom->MoveCarSelectScrollToSelectedCar();
}

void CarSelectScroll::LateUpdate() {
  if (!scrollRect) return;
  for (auto& item : _carSelectItems) {
    if (item) crashgarage::ShowWhileInsideView(*scrollRect, *item->gameObject());
  }
}

void CarSelectScroll::OnDestroy() {
  // Leaves Instance alone if another strip has taken it over.
  if (Instance.get() == this) Instance = nullptr;
}

void CarSelectScroll::ResetCarItems() {
  for (auto& item : _carSelectItems) {
    if (!item) continue;
    if (GameData::IsCarOpened(item->CarName)) item->SetUnchosenSprite();
    else item->SetBlockedSprite();
  }
}

void CarSelectScroll::SetCarNum() {
  // Empty references use up no number, so the places stay consecutive from 1.
  int n = 1;
  for (auto& item : _carSelectItems) {
    if (item) item->carNum = n++;
  }
}

void CarSelectScroll::ShowCount(const CarSelectItem& item) {
  if (selectedCarCountView) {
    // The third of 12 buttons reads "3/12".
    selectedCarCountView->SetText(std::to_string(item.carNum) + "/" + std::to_string(_carSelectItems.size()));
  }
}

void CarSelectScroll::SelectCar(CarSelectItem* item) {
  if (!item) return;
  selectedCar = item;
  if (garageCarSelectPanel) garageCarSelectPanel->SelectCarWithName(item->CarName);
  ResetCarItems();
  item->SetChosenSprite();
  ShowCount(*item);
  // Only an open car becomes the player's car. A locked one stays highlighted, with the lock that
  // SetChosenSprite hid shown again.
  if (GameData::IsCarOpened(item->CarName)) GameData::SetPlayerCar(item->CarName);
  else item->ShowLock();
}

void CarSelectScroll::MoveCarSliderToSelectedCarIndex(const std::string& carName) {
  CarSelectionExample* showroom = CarSelectionExample::Instance.get();
  engine::GameObject* shown = showroom ? showroom->GetSelectedCar() : nullptr;
  // A locked car on show leaves the strip where the player's car is.
  if (!shown || shown->name() != GameData::PlayerCar()) return;
  if (_carSelectItems.empty()) return;
  // Runs only after the early returns, so a call that moves nothing also leaves the present
  // highlight as it was.
  ResetCarItems();
  // The first button is the fallback when no item carries the name.
  CarSelectItem* target = _carSelectItems.front().get();
  for (auto& item : _carSelectItems) {
    if (item && item->CarName == carName) {
      target = item.get();
      break;
    }
  }
  if (!target) return;
  if (scrollRect) {
    // The position is the number of buttons before the target divided by the total: the fourth of
    // 12 gives 3/12, or 0.25.
    engine::DOHorizontalNormalizedPos(scrollRect.get(),
                                      static_cast<float>(target->carNum - 1) / static_cast<float>(_carSelectItems.size()),
                                      0.5f);
  }
  ShowCount(*target);
  target->SetChosenSprite();
  selectedCar = target;
}

void CarSelectScroll::MoveCarSliderToSelectedCarIndex() { MoveCarSliderToSelectedCarIndex(GameData::PlayerCar()); }

void CarSelectScroll::Reselect() {
  // Runs the whole selection again, so a car opened since it was tapped now becomes the player's
  // car.
  if (selectedCar) SelectCar(selectedCar.get());
}

// Brings just the lock icons up to date; highlight, size and pictures stay as they are.
void CarSelectScroll::CheckCarLock() {
  for (auto& item : _carSelectItems) {
    if (!item) continue;
    if (GameData::IsCarOpened(item->CarName)) item->HideLock();
    else item->ShowLock();
  }
}
