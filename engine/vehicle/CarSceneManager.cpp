/*
 * Keeps one shared record of the cars, the player's car and the active camera. Cars enter and
 * leave it as they are enabled and disabled, and naming a player's car also points the camera at
 * it.
 */
#include "engine/vehicle/CarSceneManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/vehicle/CarCamera.h"
#include "engine/vehicle/CarController.h"

namespace engine {

namespace {
struct Registry {
  std::vector<Ref<CarController>> cars;
  Ref<CarController> player;
  Ref<CarCamera> camera;
};
// Refs that have gone empty are dropped on each access, which also changes the list allVehicles
// returned earlier.
Registry& R() {
  static Registry r;
  std::erase_if(r.cars, [](const Ref<CarController>& c) { return !c; });
  return r;
}
}  // namespace

const std::vector<Ref<CarController>>& CarSceneManager::allVehicles() { return R().cars; }

CarController* CarSceneManager::activePlayerVehicle() { return R().player.get(); }

void CarSceneManager::RegisterPlayerVehicle(CarController* car) {
  // A null car clears the player and the camera's target.
  R().player = car;
  if (car) Register(car);
  if (CarCamera* cam = activePlayerCamera()) cam->SetTarget(car);
}

CarCamera* CarSceneManager::activePlayerCamera() {
  Registry& r = R();
  // Looked up on first use and again after the camera is gone.
  if (!r.camera) r.camera = FindObjectOfType<CarCamera>();
  return r.camera.get();
}

void CarSceneManager::SetActivePlayerCamera(CarCamera* camera) { R().camera = camera; }

// Enabling a car and making it the player's can both register it, so duplicates are turned away.
void CarSceneManager::Register(CarController* car) {
  auto& cars = R().cars;
  if (std::none_of(cars.begin(), cars.end(), [&](const Ref<CarController>& c) { return c.get() == car; })) {
    cars.emplace_back(car);
  }
}

void CarSceneManager::Unregister(CarController* car) {
  std::erase_if(R().cars, [&](const Ref<CarController>& c) { return c.get() == car; });
}

}  // namespace engine
