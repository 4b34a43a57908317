#pragma once
// One on-screen driving control of the car package: its input rises toward 1 while pressed and falls
// back after release; a slider form reports its slider's value instead. On the desktop a platform axis
// (the arrow keys) can hold it too.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Slider.h"

class CarTouchControl : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  float sensitivity = 5.f;  // rise per second while pressed
  float gravity = 5.f;      // fall per second after release
  engine::Ref<engine::Slider> slider;
  bool pressing = false;
  float input = 0.f;
  std::string axis;       // empty: touch only
  float axisSign = 1.f;   // the direction of the axis that holds it

  void OnPointerDown(engine::PointerEventData&) override { pressing = true; }
  void OnPointerUp(engine::PointerEventData&) override { pressing = false; }
  void OnDisable() override {
    pressing = false;
    input = 0.f;
  }
  void Update() override;
  std::string_view TypeName() const override { return "CarTouchControl"; }
};
