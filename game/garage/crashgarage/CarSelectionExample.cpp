/*
 * Steps the garage through a list of cars gathered from the children of the spawn point. Awake has
 * to fill that list before Start looks up the stored player car in it. After that, a change of car
 * follows one path: hide, move the index, show, then refresh the cached stats and the camera
 * target. Other garage code reads the result through the static Instance, so the index and the
 * cached stats must change together.
 */
#include "game/garage/crashgarage/CarSelectionExample.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/garage/crashgarage/CarSelectScroll.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/vehicle/dummy/CarManeken.h"

void CarSelectionExample::Awake() {
  Instance = this;
  _spawnedVehicles.clear();
  if (!spawnPosition) return;
  // The true takes in inactive children too, so a car that starts hidden still gets an index.
  for (CarPhysicsController* car : spawnPosition->gameObject()->GetComponentsInChildren<CarPhysicsController>(true)) {
    _spawnedVehicles.emplace_back(car);
    car->canControl = false;
    if (auto* seat = car->GetComponent<CarManeken>()) seat->HideManeken();
  }
}

void CarSelectionExample::Start() {
  if (!carCamera) carCamera = engine::FindObjectOfType<engine::CarSelectionCamera>();
  const std::string player = GameData::PlayerCar();
  bool found = false;
  for (size_t i = 0; i < _spawnedVehicles.size(); ++i) {
    if (_spawnedVehicles[i] && _spawnedVehicles[i]->gameObject()->name() == player) {
      selectedIndex = static_cast<int>(i);
      found = true;
    }
  }
  // With no match selectedIndex keeps its old value, 0 by default, so the first car is shown
  // instead.
  if (!found && !_spawnedVehicles.empty()) {
    engine::Debug::LogWarning("[CarSelectionExample] the stored car '" + player + "' is not in the showroom");
  }
  if (_spawnedVehicles.empty()) return;
  Show(selectedIndex, true);
  TakeShownStats();
}

void CarSelectionExample::OnDestroy() {
  // Cleared only while it still points here, so a newer showroom that has taken over Instance is
  // left in place.
  if (Instance.get() == this) Instance = nullptr;
}

CarPhysicsController* CarSelectionExample::CurrCarController() const {
  if (selectedIndex < 0 || selectedIndex >= static_cast<int>(_spawnedVehicles.size())) return nullptr;
  return _spawnedVehicles[selectedIndex].get();
}

engine::GameObject* CarSelectionExample::GetSelectedCar() const {
  CarPhysicsController* car = CurrCarController();
  return car ? car->gameObject() : nullptr;
}

void CarSelectionExample::Show(int index, bool on) {
  // Bad indices and destroyed cars are ignored, which lets callers pass selectedIndex unchecked.
  if (index < 0 || index >= static_cast<int>(_spawnedVehicles.size()) || !_spawnedVehicles[index]) return;
  _spawnedVehicles[index]->gameObject()->SetActive(on);
}

void CarSelectionExample::TakeShownStats() {
  engine::GameObject* car = GetSelectedCar();
  // Must run after each index change, or CurrentCarStats would go on returning the previous car.
  // Without a car the cache becomes null and the camera keeps its target.
  _currentCarStats = car ? car->GetComponent<CarStats>() : nullptr;
  if (carCamera && car) {
    carCamera->target = car->transform();
    carCamera->SetEnabled(true);
  }
}

void CarSelectionExample::SelectCarWithName(const std::string& carName) {
  int found = -1;
  for (size_t i = 0; i < _spawnedVehicles.size(); ++i) {
    if (_spawnedVehicles[i] && _spawnedVehicles[i]->gameObject()->name() == carName) {
      found = static_cast<int>(i);
      break;
    }
  }
  if (found < 0) {
    engine::Debug::LogWarning("[CarSelectionExample] no car named '" + carName + "' in the showroom");
    return;
  }
  if (found == selectedIndex) {
    if (engine::GameObject* car = GetSelectedCar(); car && !car->activeSelf()) car->SetActive(true);
    return;
  }
  // The old car is hidden before the index moves, because afterwards nothing here remembers which
  // one it was.
  Show(selectedIndex, false);
  selectedIndex = found;
  Show(selectedIndex, true);
  TakeShownStats();
  if (CarStats* stats = CurrentCarStats()) stats->SetStats();
}

void CarSelectionExample::NextVehicle() {
  if (_spawnedVehicles.empty()) return;
  // The remainder wraps past the end: with 5 cars, index 4 gives 5 % 5 = 0.
  selectedIndex = (selectedIndex + 1) % static_cast<int>(_spawnedVehicles.size());
  for (size_t i = 0; i < _spawnedVehicles.size(); ++i) Show(static_cast<int>(i), false);
  Show(selectedIndex, true);
  TakeShownStats();
  if (CarStats* stats = CurrentCarStats()) stats->SetStats();
}

void CarSelectionExample::PreviousVehicle() {
  if (_spawnedVehicles.empty()) return;
  Show(selectedIndex, false);
  // Wraps the other way: with 5 cars, index 0 would give -1 and becomes 4.
  selectedIndex = selectedIndex - 1 < 0 ? static_cast<int>(_spawnedVehicles.size()) - 1 : selectedIndex - 1;
  Show(selectedIndex, true);
  TakeShownStats();
  if (CarStats* stats = CurrentCarStats()) stats->SetStats();
}

void CarSelectionExample::DeSelectVehicle() {
  CarPhysicsController* car = CurrCarController();
  if (!car) return;
  if (spawnPosition) car->transform()->SetPositionAndRotation(spawnPosition->position(), spawnPosition->rotation());
  car->KillEngine();
  car->canControl = false;
  if (auto* body = car->GetComponent<engine::Rigidbody>()) {
    body->ResetInertiaTensor();
    // Both velocities are zeroed so that the car does not carry its motion away from the pose set
    // above.
    body->SetVelocity({});
    body->SetAngularVelocity({});
  }
  if (carCamera) carCamera->SetEnabled(true);
}

void CarSelectionExample::MoveCarSelectScrollToSelectedCar() {
  engine::GameObject* car = GetSelectedCar();
  if (car && CarSelectScroll::Instance) CarSelectScroll::Instance->MoveCarSliderToSelectedCarIndex(car->name());
}
