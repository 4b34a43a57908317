#pragma once
// The garage showroom: every car model stands on the turntable, one shown at a time. The shown car is
// the one every garage screen reads (its stats, unlock state, upgrades, rims); an open car shown from
// the strip becomes the player's car.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/vehicle/CarSelectionCamera.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/carstats/CarStats.h"

class CarSelectionExample : public engine::Component {
 public:
  static inline engine::Ref<CarSelectionExample> Instance;

  std::vector<engine::Ref<CarPhysicsController>> _spawnedVehicles;
  engine::Ref<engine::Transform> spawnPosition;  // the turntable; the cars are its children
  int selectedIndex = 0;
  engine::Ref<engine::CarSelectionCamera> carCamera;

  CarPhysicsController* CurrCarController() const;
  CarStats* CurrentCarStats() const { return _currentCarStats.get(); }

  // An unknown name changes nothing (and says so).
  void SelectCarWithName(const std::string& carName);
  void NextVehicle();
  void PreviousVehicle();
  engine::GameObject* GetSelectedCar() const;
  void DeSelectVehicle();
  void MoveCarSelectScrollToSelectedCar();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "CarSelectionExample"; }

 private:
  void Show(int index, bool on);
  void TakeShownStats();
  engine::Ref<CarStats> _currentCarStats;
};
