#pragma once
// The template's throttle: the on-screen pedal on phones, the platform's "Vertical" axis otherwise
// (the pedal is then removed).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"

// The pedal: its input rises to 1 in a third of a second while pressed and falls as fast after.
class V_UIController : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  engine::Ref<engine::Button> button;
  float input = 0.f;
  bool pressing = false;

  void OnPointerDown(engine::PointerEventData&) override { pressing = true; }
  void OnPointerUp(engine::PointerEventData&) override { pressing = false; }
  void OnPress(bool isPressed) { pressing = isPressed; }

  void Awake() override { button = GetComponent<engine::Button>(); }
  void Update() override;
  void OnDisable() override;
  std::string_view TypeName() const override { return "V_UIController"; }
};

class V_InputManager : public engine::Component {
 public:
  engine::Ref<V_UIController> gas;
  float motorInput = 0.f;

  // The scene's input manager (found by type when none is kept).
  static V_InputManager* Instance();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "V_InputManager"; }

 private:
  static inline engine::Ref<V_InputManager> instance_;
  bool mobile_ = false;
};
