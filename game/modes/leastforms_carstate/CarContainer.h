#pragma once
// The player's car of a crash-test level. Least form: the car and its controller as set in the scene
// (the controller held as a component: the car classes sit above this library), and the spawning flag.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/utils/singletons/ComponentSingleton.h"

class CarContainer : public Common::Utils::ComponentSingleton<CarContainer> {
 public:
  engine::Ref<engine::Component> currCarControllerV3;
  engine::Ref<engine::GameObject> currCar;
  bool CarIsSpawning = false;
  std::string_view TypeName() const override { return "CarContainer"; }

 protected:
  void Init() override {}
};
