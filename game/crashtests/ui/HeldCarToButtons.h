#pragma once
// Hands the car the level's container holds to the driving buttons beside it: a crash test's car comes
// from the container, not from a spawner, so the buttons would otherwise stay idle.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/modes/carcontainer/CarContainer.h"
#include "game/vehicle/gamemode/MobileButtons.h"

class HeldCarToButtons : public engine::Component {
 public:
  // After the buttons' own creation, which lets go of any car.
  void Awake() override {
    engine::Ref<MobileButtons> buttons(GetComponent<MobileButtons>());
    CarContainer::AddOnSpawnCallback([buttons] {
      if (buttons && CarContainer::Instance) buttons->OnPlayerCarSpawned(CarContainer::Instance->currCar.get());
    });
  }
  std::string_view TypeName() const override { return "HeldCarToButtons"; }
};
