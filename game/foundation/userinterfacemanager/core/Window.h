#pragma once
// The root component of a window template: its canvas (for the stacking order) and its animation.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/userinterfacemanager/animations/AbstractWindowAnimation.h"

class Window : public engine::Component {
 public:
  engine::Ref<engine::Canvas> currentCanvas;
  engine::Ref<AbstractWindowAnimation> windowAnimation;

  void SetSortOrder(int sortOrder) {
    if (currentCanvas) currentCanvas->SetSortingOrder(sortOrder);
  }
  AbstractWindowAnimation* WindowAnimation() const { return windowAnimation.get(); }

  void Awake() override {
    if (!currentCanvas) currentCanvas = GetComponent<engine::Canvas>();
    if (!windowAnimation) windowAnimation = GetComponent<AbstractWindowAnimation>();
  }
};
