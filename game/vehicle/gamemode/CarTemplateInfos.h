#pragma once
// The car-description record "PrefabCar <index + 1>": names the drivable model and the garage model.
#include <string>

#include "engine/core/Object.h"

class CarTemplateInfos : public engine::Object {
 public:
  std::string CarInGameName;  // resource name of the drivable car model
  std::string carGarage;      // resource name of the garage model
};
