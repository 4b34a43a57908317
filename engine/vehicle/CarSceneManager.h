#pragma once
// The package's scene registry: every enabled car, the player's car and the player's camera.
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class CarController;
class CarCamera;

class CarSceneManager {
 public:
  // Cars register themselves when enabled, in that order.
  static const std::vector<Ref<CarController>>& allVehicles();
  static CarController* activePlayerVehicle();
  static void RegisterPlayerVehicle(CarController* car);
  static CarCamera* activePlayerCamera();
  static void SetActivePlayerCamera(CarCamera* camera);

  static void Register(CarController* car);
  static void Unregister(CarController* car);
};

}  // namespace engine
