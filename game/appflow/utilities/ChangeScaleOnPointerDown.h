#pragma once
// A press effect: the object shrinks while pressed and grows back when released, over 0.25 s each.
#include "engine/core/Component.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/PointerEvents.h"

class ChangeScaleOnPointerDown : public engine::Component,
                                 public engine::IPointerDownHandler,
                                 public engine::IPointerUpHandler {
 public:
  static constexpr float duration = 0.25f;
  engine::Vector3 ScaleChange{0.9f, 0.9f, 0.9f};
  bool UseOriginal111Scale = true;

  void Awake() override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  std::string_view TypeName() const override { return "ChangeScaleOnPointerDown"; }

 private:
  void ScaleTo(engine::Vector3 to);
  engine::Vector3 originalScale = engine::Vector3::one;
};
