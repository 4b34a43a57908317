#pragma once
// A scroll view: a content rectangle moved inside a viewport by drags or by normalised positions
// (0 = left or bottom, 1 = right or top). Positions are clamped to 0..1 (no elastic overshoot).
#include "engine/core/Ref.h"
#include "engine/ui/BoundEvent.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler,
                   public IInitializePotentialDragHandler, public IScrollHandler {
 public:
  bool horizontal = true;
  bool vertical = true;
  float scrollSensitivity = 1.f;
  BoundEvent<Vector2> onValueChanged;

  RectTransform* content() const;
  void SetContent(RectTransform* r);
  RectTransform* viewport() const;  // its own rectangle when none is set
  void SetViewport(RectTransform* r);

  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 p);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float v);
  void SetVerticalNormalizedPosition(float v);
  Vector2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;
  std::string_view TypeName() const override { return "ScrollRect"; }

 private:
  // Range the content's lower-left corner can move within, per axis, relative to the viewport.
  Vector2 Overflow() const;
  void MoveContentBy(Vector2 delta);
  Ref<RectTransform> content_, viewport_;
  Vector2 velocity_;
  bool dragging_ = false;
};

}  // namespace engine
