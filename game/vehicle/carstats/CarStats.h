#pragma once
// Turns a car's stored upgrade levels and wheel tuning into driving behaviour: the four stats written
// into the car's controller and its hit points, suspension, camber and rims; plus the per-car stored
// state the garage reads (unlock, test drive, videos watched). A computer car ("AI") uses its original
// values with fixed handling and reads nothing from the store.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/vehicle/CarController.h"
#include "game/vehicle/carstats/CarRims.h"

class CarStats : public engine::Component {
 public:
  std::string CarModel;
  int LevelRequired = 1;
  bool AdsOnlyBought = false;
  float EngineValue = 0.f;
  float NitroValue = 0.f;
  float ControlValue = 0.f;
  float DurabilityValue = 0.f;
  float OriginalEngineValue = 0.f;
  float OriginalNitroValue = 0.f;
  float OriginalControlValue = 0.f;
  float OriginalDurabilityValue = 0.f;
  int EngineUpgradeLevel = 0;
  int NitroUpgradeLevel = 0;
  int SteeringUpgradeLevel = 0;
  int DurabilityUpgradeLevel = 0;
  float SuspensionDistance = 0.15f;
  float Camber = 0.f;
  int DefaultRimsId = 0;
  int CurrentRimsId = 0;
  std::vector<engine::Ref<CarRims>> _carRims;
  bool carRimsFound = false;
  float CarCost = 0.f;
  // Only the package's own members are written, so any package car will do.
  engine::Ref<engine::CarController> carControllerV3;
  bool LightsOnInit = true;
  bool TestDriveAvailable = false;
  bool OpenWithReview = false;
  int adsRequiredToWatch = 0;
  bool isInited = false;
  // The maximum hit points last handed to the car's health (durability x 0.5, computer cars x 0.25).
  float maxHitPoints = 0.f;

  void IniTialize();
  std::string CarName() const;
  void GetUpgradeLevels();
  void GetStats();
  void SetStats();
  int GetCarUpgradeLevel(std::string_view upgradeName) const;
  void InstallCarUpgradeLevel(std::string_view upgradeName, int upgradeLevel);
  void SaveWheelsUpgrades();
  void SetRims(int id);
  // True when the car's rim sets hold rims `id` (or the car has no rim sets).
  bool HasRims(int id);
  // The first rim set's ids; empty for a car without rim sets.
  std::vector<int> GetAvailableRimsIds() const;
  bool IsCarOpened() const;
  void OpenCar();
  int GetAdsWatchedToUnlock() const;
  void IncrementAdsWatchedToUnlock();
  int GetAdsCountNeededToUnlock() const { return adsRequiredToWatch; }
  bool TestDriveWasTaken() const;

  void Awake() override { IniTialize(); }
  void Start() override { IniTialize(); }
  std::string_view TypeName() const override { return "CarStats"; }

  // The current stat of an original value at an upgrade level.
  static float StatAtLevel(float original, int level);

 private:
  void ApplyMaxHitPoints(float hp);
};
