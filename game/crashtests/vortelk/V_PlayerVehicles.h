#pragma once
// The crash-launch template's buyable cars ("ScriptableObjects/V_PlayerVehicles"): a car template and
// its price each (0 or less: free).
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"

class V_PlayerVehicles : public engine::Object {
 public:
  static constexpr const char* kResource = "ScriptableObjects/V_PlayerVehicles";
  V_PlayerVehicles() : Object("V_PlayerVehicles") {}

  struct Vehicles {
    std::shared_ptr<const engine::Prefab> carController;  // builds a car carrying a V_CarController
    int price = 0;
  };
  std::vector<Vehicles> vehicles;

  // The asset, loaded once; none when the resource is missing or of another type.
  static std::shared_ptr<V_PlayerVehicles> Instance();
};
