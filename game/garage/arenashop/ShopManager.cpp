/*
 * Builds the shop's car entries from their records in Awake, then keeps the garage model, name,
 * stat bars and buttons in step with one shown car. showedCar is the car being looked at and
 * currentCar the stored choice: browsing changes the first and SetGarageCar redraws from it,
 * handing it on to SelectCar when the car is open. The lists cars, infos and carsGarage share one
 * index, so Awake has to trim and size them before Start shows the first car. Models are created
 * on first view and afterwards only switched on and off.
 */
#include "game/garage/arenashop/ShopManager.h"

#include <algorithm>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/math/Random.h"
#include "engine/vehicle/secondpackage/VehicleSettings.h"
#include "game/vehicle/gamemode/CarTemplateInfos.h"
#include "game/appflow/popups/StrategyOpenPopup.h"
#include "game/garage/arenashop/LockItemBuy.h"
#include "game/profile/ArenaLinks.h"
#include "game/services/AdsLocker.h"
#include "game/vehicle/disassemblecars/DisassembleManager.h"

using engine::PlayerPrefs;

namespace {
// Unset references are skipped, so scene parts that were not wired need no check at each call.
void SetOn(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

void ShopManager::Awake() {
  Instance = this;
  currentCar = PlayerPrefs::GetInt(kCurrentCarKey, 0);
  // Has to run before the range check, because it may shorten the car list: with 12 entries, 10
  // records and a stored car 11, only the trimmed count shows that 11 names no car.
  BindEntries();
  if (currentCar < 0 || currentCar >= CarCount()) {
    engine::Debug::LogError("[ShopManager] stored CurrentCar " + std::to_string(currentCar) + " names no car; showing car 0");
    currentCar = 0;
  }
  // One empty slot per car; SetGarageCar fills a slot when its car is first shown.
  carsGarage.resize(cars.size());
  engine::Ref<ShopManager> self(this);
  // The link looks the shop and its button up at each call, so it does nothing when either is
  // missing or the button is hidden.
  ArenaLinks::openCurrencyShop = [self] {
    ShopManager* shop = self.get();
    StrategyOpenPopup* button = shop ? shop->btnShop.get() : nullptr;
    if (button && button->gameObject()->activeInHierarchy()) button->PublicOnClickNoInst();
  };
  if (available) {
    available->SetText(std::to_string(cars.size()) + "/" + std::to_string(cars.size()));
  }
}

void ShopManager::BindEntries() {
  // Entry i belongs to record i, so both lists are cut to the shorter length and later code can
  // use one index for both.
  if (cars.size() != infos.size()) {
    engine::Debug::LogError("[ShopManager] " + std::to_string(cars.size()) + " car entries for " +
                            std::to_string(infos.size()) + " records; the extra ones are left out");
    const size_t n = std::min(cars.size(), infos.size());
    cars.resize(n);
    infos.resize(n);
  }
  for (size_t i = 0; i < cars.size(); ++i) {
    CarItem* item = cars[i].get();
    const std::shared_ptr<const CarInfo>& info = infos[i];
    if (!item || !info) {
      engine::Debug::LogError("[ShopManager] car " + std::to_string(i) + " has no entry or record");
      continue;
    }
    item->what = "Car";
    item->index = static_cast<int>(i);
    item->myInfo = info;
    // A refused record is still bound and labelled; it is logged, its lock is marked refused, and
    // the entry opens only under isFreeCars.
    const std::string why = shoprecords::Check(*info, specs.size());
    if (!why.empty()) engine::Debug::LogError("[ShopManager] car " + std::to_string(i) + " record refused: " + why);
    if (LockItem* lock = item->myLockItem.get()) {
      lock->myItem = item;
      lock->lockType = info->priceType;
      // Both payment fields get the same price, and a negative one is shown as 0 although Check
      // has already refused it.
      lock->priceCoins = lock->priceAds = std::max(info->price, 0);
      lock->refused = !why.empty();
    }
    // isFreeCars opens the entry whatever its record says. Otherwise the record must pass Check
    // and be either marked unlocked or of an always-open price type.
    item->isUnlocked = isFreeCars || (why.empty() && (info->isUnlocked || IsAlwaysOpen(info->priceType)));
    item->analythicName = info->analythicName;
    item->prefsName = info->prefsName;
    if (item->label) item->label->SetText(info->descriptionName);
    if (LockItem* lock = item->myLockItem.get()) lock->UpdateUI();
    item->ResetStart();
    if (item->portrait) item->portrait->sprite = item->isUnlocked ? info->shopIcon : info->carLocked;
  }
}

void ShopManager::Start() {
  engine::Time::SetTimeScale(1.f);
  showedCar = currentCar;
  SetGarageCar();
  SetOn(garageGui, true);
  ShowGarage();
  if (AdsLocker* locker = AdsLocker::Instance.get()) locker->IntSelect();
}

void ShopManager::OnDestroy() {
  // If another manager has registered itself in the meantime, its Instance and currency link are
  // left alone.
  if (Instance.get() == this) {
    Instance = nullptr;
    ArenaLinks::openCurrencyShop = {};
  }
}

// A bad index or an empty entry counts as closed, so callers may pass showedCar unchecked.
bool ShopManager::IsCarOpen(int car) const {
  if (car < 0 || car >= CarCount() || !cars[static_cast<size_t>(car)]) return false;
  return cars[static_cast<size_t>(car)]->isUnlocked;
}

// Stores the choice and puts the car's drivable template into slot 0 of the vehicle settings. A
// bad index changes nothing.
void ShopManager::SelectCar(int j) {
  if (j < 0 || j >= CarCount()) {
    engine::Debug::LogError("[ShopManager] no car " + std::to_string(j) + " to select");
    return;
  }
  currentCar = j;
  PlayerPrefs::SetInt(kCurrentCarKey, j);
  if (CarsCatalog* catalog = CarsCatalog::Instance.get(); catalog && j < static_cast<int>(catalog->playerPrefabs.size())) {
    auto settings = engine::secondpackage::VehicleSettings::Get();
    // The next line writes slot 0, so an empty list first needs one element; further slots are not
    // touched.
    if (settings->AvailableVehicles.empty()) settings->AvailableVehicles.resize(1);
    settings->AvailableVehicles[0] = catalog->playerPrefabs[static_cast<size_t>(j)];
  }
  // Set before SetSkinGroup, which reads showedCar to decide whose skins to show.
  showedCar = j;
  SetSkinGroup();
}

// Picks at random among the closed cars whose valid record is of the Lootbox type, or returns -1
// when none is left. The candidate list is rebuilt on each call, since cars may have been opened
// since the last one.
int ShopManager::FindCarForLootbox() {
  carsForLootboxIndexes.clear();
  for (int i = 0; i < CarCount(); ++i) {
    CarItem* item = cars[static_cast<size_t>(i)].get();
    LockItem* lock = item ? item->myLockItem.get() : nullptr;
    if (item && !item->isUnlocked && lock && !lock->refused && lock->lockType == PriceType::Lootbox) {
      carsForLootboxIndexes.push_back(i);
    }
  }
  if (carsForLootboxIndexes.empty()) return -1;
  return carsForLootboxIndexes[static_cast<size_t>(
      engine::Random::Range(0, static_cast<int>(carsForLootboxIndexes.size())))];
}

void ShopManager::ShowGarage() {
  // Returns the view to the selected car, so a locked car that was being browsed does not stay on
  // show.
  showedCar = currentCar;
  SetGarageCar();
  for (auto& g : garageShow) SetOn(g, true);
  for (auto& g : garageHide) SetOn(g, false);
}

void ShopManager::HideGarage() {
  for (auto& g : garageShow) SetOn(g, false);
  for (auto& g : garageHide) SetOn(g, true);
}

void ShopManager::SetGarageCar() {
  if (showedCar < 0 || showedCar >= CarCount()) return;
  // All models go off first; the branches below switch on just the shown one.
  for (auto& g : carsGarage) SetOn(g, false);
  const size_t shown = static_cast<size_t>(showedCar);
  // Record names count from 1 while cars count from 0, so car 0 loads "PrefabCar 1".
  const std::string recordName = kRecordPrefix + std::to_string(showedCar + 1);
  auto record = engine::Resources::Load<CarTemplateInfos>(recordName);
  // An empty slot means the car has no model yet. If loading fails the slot stays empty, and the
  // next visit tries again.
  if (!carsGarage[shown]) {
    auto model = record ? engine::Resources::Load<engine::Prefab>(record->carGarage) : nullptr;
    if (!model) {
      engine::Debug::LogError("[ShopManager] no garage model for \"" + recordName + "\"");
    } else {
      engine::GameObject* car = engine::Instantiate(model, garageCarRoot.get());
      carsGarage[shown] = car;
      carPrefab = car;
      car->SetActive(true);
      dm = car->GetComponent<DisassembleManager>();
      if (DisassembleManager* d = dm.get()) d->ResetGarage();
    }
  } else {
    carPrefab = carsGarage[shown];
    SetOn(carsGarage[shown], true);
    dm = carsGarage[shown] ? carsGarage[shown]->GetComponent<DisassembleManager>() : nullptr;
  }
  const CarInfo* info = infos[shown].get();
  const std::string name = info ? info->descriptionName : std::string();
  if (garageName) garageName->SetText(name);
  UpdateBtns();
  for (size_t k = 0; k < specs.size(); ++k) {
    Spec* row = specs[k].get();
    if (!row || !row->fill || !info) continue;
    // A record with too few stats reads as 0 for the remaining rows.
    const int stat = k < info->stats.size() ? info->stats[k] : 0;
    // Stats become a fraction of the bar: 7 of 10 fills 0.7, and a stray 12 is held at 1.0.
    row->fill->SetFillAmount(static_cast<float>(std::clamp(stat, 0, CarInfo::kStatMax)) / CarInfo::kStatMax);
  }
  if (carName) carName->SetText(name);
  if (carSelector && cars[shown]) {
    carSelector->SetParent(cars[shown]->transform(), false);
    carSelector->SetLocalPosition({0, 0, 0});
  }
  // SelectCar ends by refreshing the skins itself, so only the closed branch has to call
  // SetSkinGroup.
  if (IsCarOpen(showedCar)) {
    SelectCar(showedCar);
  } else {
    SetSkinGroup();
  }
}

void ShopManager::GarageRight() {
  if (carsGarage.empty()) return;
  // Wraps at the end: with 5 cars, 4 is followed by 0.
  showedCar = showedCar + 1 >= static_cast<int>(carsGarage.size()) ? 0 : showedCar + 1;
  SetGarageCar();
}

void ShopManager::GarageLeft() {
  if (carsGarage.empty()) return;
  // Wraps at the start: with 5 cars, 0 is followed by 4.
  showedCar = showedCar - 1 < 0 ? static_cast<int>(carsGarage.size()) - 1 : showedCar - 1;
  SetGarageCar();
}

void ShopManager::ClickGarageCar(int index) {
  if (index < 0 || index >= CarCount()) return;
  showedCar = index;
  SetGarageCar();
}

void ShopManager::GaragePlay() { SelectCar(showedCar); }

void ShopManager::UpdateBtns() {
  const bool open = IsCarOpen(showedCar);
  SetOn(btnSelect, open);
  SetOn(btnSelectOff, !open);
  if (LockItemBuy* buy = btnBuy.get()) {
    buy->gameObject()->SetActive(!open);
    if (showedCar >= 0 && showedCar < CarCount() && cars[static_cast<size_t>(showedCar)]) {
      // The buy button is handed the shown car's lock on each refresh, so it does not keep the one
      // from the car browsed before.
      buy->SetLockItem(cars[static_cast<size_t>(showedCar)]->myLockItem.get());
    }
  }
}
