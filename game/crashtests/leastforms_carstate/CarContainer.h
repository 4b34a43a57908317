#pragma once
// The player's car of a crash-test level. Least form: the car and its controller as set in the scene
// (the controller held as a component: the car classes sit above this library), and the spawning flag.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class CarContainer : public engine::Component {
 public:
  static inline engine::Ref<CarContainer> Instance;
  engine::Ref<engine::Component> currCarControllerV3;
  engine::Ref<engine::GameObject> currCar;
  bool CarIsSpawning = false;
  void Awake() override { Instance = this; }
  std::string_view TypeName() const override { return "CarContainer"; }
};
