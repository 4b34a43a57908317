/*
 * Works out a car's driving values and hands them to its controller, health and rim sets. For a
 * car not tagged "AI" the order is stored upgrade levels, then the stats derived from them, then
 * the writes to the components, because each step reads fields the one before filled. An "AI" car
 * takes a shorter path with its original values. Awake and Start both lead into the same guarded
 * set-up, and stored entries are keyed by the car's name without its clone suffix.
 */
#include "game/vehicle/carstats/CarStats.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/vehicle/CarCustomization.h"
#include "game/profile/oddscripts/GameConstants.h"
#include "game/profile/oddscripts/GameData.h"

namespace {
// Appended to CarName() to form store keys, such as "Taxi_Camber"; changing one cuts cars off from
// the tuning already saved under it.
const std::string kSuspensionSuffix = "_SuspensionsDistance";
const std::string kCamberSuffix = "_Camber";
const std::string kRimsSuffix = "_Rims";
}  // namespace

// The original value is the top of the range: each level still missing takes off one step's share
// of it. With a step of 0.1 and 5 steps, say, an original of 100 at level 2 gives 100 - 10 * 3 =
// 70, and level 5 gives the full 100.
float CarStats::StatAtLevel(float original, int level) {
  return original - (original * GameConstants::UpgradeStepValue) *
                        static_cast<float>(GameConstants::UpgradeTotalSteps - level);
}

void CarStats::IniTialize() {
  if (isInited) return;
  // Set before the work starts, because SetStats calls back into this method while the flag is
  // still false.
  isInited = true;
  if (!carControllerV3) carControllerV3 = GetComponent<engine::CarController>();
  if (!carRimsFound) {
    carRimsFound = true;
    for (CarRims* r : GetComponentsInChildren<CarRims>()) _carRims.emplace_back(r);
  }
  if (CompareTag("AI")) {
    EngineValue = OriginalEngineValue;
    NitroValue = OriginalNitroValue;
    ControlValue = OriginalControlValue;
    DurabilityValue = OriginalDurabilityValue;
    if (auto* car = carControllerV3.get()) {
      car->maxspeed = EngineValue;
      car->engineTorque = EngineValue * 10.f;
      car->NoS = car->NoSFull = NitroValue;
      car->steerAngle = 30.f;
      car->highspeedsteerAngle = 30.f;
    }
    ApplyMaxHitPoints(DurabilityValue * 0.25f);
    SetRims(DefaultRimsId);
  } else {
    GetUpgradeLevels();
    GetStats();
    SetStats();
  }
  if (LightsOnInit) {
    if (auto* car = carControllerV3.get()) car->lowBeamHeadLightsOn = true;
  }
}

std::string CarStats::CarName() const {
  const std::string& n = gameObject()->name();
  // "(Clone)" is 7 characters long and is cut from the end, so "Taxi(Clone)" becomes "Taxi" and a
  // spawned copy shares its stored entries with the original.
  if (n.find("(Clone)") != std::string::npos && n.size() >= 7) return n.substr(0, n.size() - 7);
  return n;
}

int CarStats::GetCarUpgradeLevel(std::string_view upgradeName) const {
  const int stored =
      engine::PlayerPrefs::GetInt(GameConstants::Key(GameConstants::UpgradeInstalled, CarName(), upgradeName), 0);
  // A damaged or edited store must not push a stat past its top or below level 0.
  const int level = std::clamp(stored, 0, GameConstants::UpgradeTotalSteps);
  if (level != stored) {
    engine::Debug::LogWarning("[CarStats] stored " + std::string(upgradeName) + " level " + std::to_string(stored) +
                              " of " + CarName() + " is outside 0.." + std::to_string(GameConstants::UpgradeTotalSteps) +
                              "; using " + std::to_string(level));
  }
  return level;
}

void CarStats::GetUpgradeLevels() {
  EngineUpgradeLevel = GetCarUpgradeLevel(GameConstants::EngineUpgradeName);
  NitroUpgradeLevel = GetCarUpgradeLevel(GameConstants::NitroUpgradeName);
  SteeringUpgradeLevel = GetCarUpgradeLevel(GameConstants::SteeringUpgradeName);
  DurabilityUpgradeLevel = GetCarUpgradeLevel(GameConstants::DurabilityUpgradeName);
}

void CarStats::GetStats() {
  EngineValue = StatAtLevel(OriginalEngineValue, EngineUpgradeLevel);
  NitroValue = StatAtLevel(OriginalNitroValue, NitroUpgradeLevel);
  ControlValue = StatAtLevel(OriginalControlValue, SteeringUpgradeLevel);
  DurabilityValue = StatAtLevel(OriginalDurabilityValue, DurabilityUpgradeLevel);
  const std::string car = CarName();
  SuspensionDistance = engine::PlayerPrefs::GetFloat(car + kSuspensionSuffix, 0.15f);
  Camber = engine::PlayerPrefs::GetFloat(car + kCamberSuffix, 0.f);
  CurrentRimsId = engine::PlayerPrefs::GetInt(car + kRimsSuffix, DefaultRimsId);
  if (CurrentRimsId != DefaultRimsId && !HasRims(CurrentRimsId)) {
    engine::Debug::LogWarning("[CarStats] stored rims " + std::to_string(CurrentRimsId) + " of " + car +
                              " do not exist; fitting its own rims");
    // Corrects the field alone; the stored id stays as it was until SaveWheelsUpgrades writes it.
    CurrentRimsId = DefaultRimsId;
  }
}

bool CarStats::HasRims(int id) {
  // A car without rim sets takes any id (it shows none of them).
  if (_carRims.empty() || !_carRims.front()) return true;
  // The first rim set answers for the whole car, although SetRims applies an id to each set.
  CarRims* first = _carRims.front().get();
  if (first->rims.empty()) first->GetRims();
  const std::vector<int> ids = first->GetAvailableRimsIds();
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void CarStats::SetStats() {
  // The set-up ends in its own stat writes, so there is nothing left to do here after it.
  if (!isInited) {
    IniTialize();
    return;
  }
  if (auto* car = carControllerV3.get()) {
    // Speed and torque get a 1.2 boost over the plain stat: an EngineValue of 200 gives a top
    // speed of 240 and a torque of 2400.
    car->maxspeed = EngineValue * 1.2f;
    car->engineTorque = (EngineValue * 10.f) * 1.2f;
    car->NoS = car->NoSFull = NitroValue * 1.5f;
    // Steering has a floor, so a weak car can still turn: a ControlValue of 30 gives 30 and 15
    // degrees, while 15 gives 20 and 10, the halved 7.5 being raised to the lower bound.
    car->steerAngle = std::max(ControlValue, 20.f);
    car->highspeedsteerAngle = std::clamp(ControlValue * 0.5f, 10.f, 40.f);
  }
  ApplyMaxHitPoints(DurabilityValue * 0.5f);
  if (auto* car = carControllerV3.get()) {
    engine::CarCustomization::SetFrontSuspensionsDistances(car, SuspensionDistance);
    engine::CarCustomization::SetRearSuspensionsDistances(car, SuspensionDistance);
    engine::CarCustomization::SetFrontCambers(car, Camber);
    engine::CarCustomization::SetRearCambers(car, Camber);
  }
  SetRims(CurrentRimsId);
}

// Stores the level as given; the read that follows clamps it. GetStats also reloads suspension,
// camber and rims, so tuning not yet saved with SaveWheelsUpgrades is replaced by the stored
// values.
void CarStats::InstallCarUpgradeLevel(std::string_view upgradeName, int upgradeLevel) {
  engine::PlayerPrefs::SetInt(GameConstants::Key(GameConstants::UpgradeInstalled, CarName(), upgradeName),
                              upgradeLevel);
  GetUpgradeLevels();
  GetStats();
  SetStats();
}

void CarStats::SaveWheelsUpgrades() {
  const std::string car = CarName();
  engine::PlayerPrefs::SetFloat(car + kSuspensionSuffix, SuspensionDistance);
  engine::PlayerPrefs::SetFloat(car + kCamberSuffix, Camber);
  engine::PlayerPrefs::SetInt(car + kRimsSuffix, CurrentRimsId);
}

void CarStats::SetRims(int id) {
  for (auto& r : _carRims) {
    if (r) r->SetRims(id);
  }
}

std::vector<int> CarStats::GetAvailableRimsIds() const {
  if (_carRims.empty() || !_carRims.front()) return {};
  return _carRims.front()->GetAvailableRimsIds();
}

bool CarStats::IsCarOpened() const { return GameData::IsCarOpened(CarName()); }

void CarStats::OpenCar() { GameData::UnlockCar(CarName()); }

int CarStats::GetAdsWatchedToUnlock() const {
  return engine::PlayerPrefs::GetInt(GameConstants::Key(GameConstants::AdsWatchedToUnlock, CarName()), 0);
}

void CarStats::IncrementAdsWatchedToUnlock() {
  engine::PlayerPrefs::SetInt(GameConstants::Key(GameConstants::AdsWatchedToUnlock, CarName()),
                              GetAdsWatchedToUnlock() + 1);
}

bool CarStats::TestDriveWasTaken() const {
  // A car that offers no test drive counts as having used it, so a caller needs no second check
  // before hiding the offer.
  if (!TestDriveAvailable) return true;
  return engine::PlayerPrefs::GetInt(GameConstants::Key(GameConstants::IsCarTestDriveWasTaken, CarName()), 0) != 0;
}
