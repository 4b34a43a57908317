#pragma once
// One of the HUD's two steering buttons for second-package cars: while held it steers the car's input
// fully to its side, and back to straight on release.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/vehicle/secondpackage/UserInput.h"

class TarvButton : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  bool isPressed = false;
  bool isRight = false;  // scene data: the right-hand button
  engine::Ref<engine::secondpackage::UserInput> UserInput;

  void Init(engine::secondpackage::UserInput* input) { UserInput = input; }
  // Called by the touch widget on press and on release.
  void OnPress(bool pressed);
  void OnPointerDown(engine::PointerEventData&) override { OnPress(true); }
  void OnPointerUp(engine::PointerEventData&) override { OnPress(false); }
  std::string_view TypeName() const override { return "TarvButton"; }
};
