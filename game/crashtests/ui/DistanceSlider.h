#pragma once
// A bar from the car's start to the finish line, with a wrong-way sign when the car drives back fast.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "game/vehicle/dummy/FallDetection.h"

class DistanceSlider : public engine::Component {
 public:
  engine::Ref<engine::Transform> car;
  float FinishPos = 0.f;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::GameObject> WrongWayText;
  void Start() override { FindCar(); }
  void Update() override;
  std::string_view TypeName() const override { return "DistanceSlider"; }

 private:
  void FindCar();
};
