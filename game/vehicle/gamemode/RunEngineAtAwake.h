#pragma once
// Starts the engine of the car it is added to, once, when first switched on.
#include "engine/core/Component.h"
#include "engine/vehicle/CarController.h"

class RunEngineAtAwake : public engine::Component {
 public:
  void Awake() override {
    if (auto* car = GetComponent<engine::CarController>()) car->StartEngine();
  }
  std::string_view TypeName() const override { return "RunEngineAtAwake"; }
};
