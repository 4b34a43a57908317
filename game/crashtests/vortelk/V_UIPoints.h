#pragma once
// A points popup: shows a whole number and removes itself after its life time.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"

class V_UIPoints : public engine::Component {
 public:
  engine::Ref<engine::Text> text;
  float lifeTime = 1.f;

  void Display(int points);
  void Awake() override { text = GetComponentInChildren<engine::Text>(); }
  void OnEnable() override;
  std::string_view TypeName() const override { return "V_UIPoints"; }
};

// Plays the settings' button sound when its button is pressed while it can be.
class V_ButtonSound : public engine::Component, public engine::IPointerDownHandler {
 public:
  engine::Ref<engine::Button> button;
  void Awake() override { button = GetComponent<engine::Button>(); }
  void OnPointerDown(engine::PointerEventData&) override;
  std::string_view TypeName() const override { return "V_ButtonSound"; }
};
