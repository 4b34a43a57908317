/*
 * Holds a number between two limits and turns pointer positions along its rectangle into values.
 * Every change of the value goes through Set, which clamps it, stops if nothing changed, and then
 * notifies if asked.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::Clamp(float v) const {
  // The limits may be given in reverse, and std::clamp requires the lower one first.
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  if (whole_) v = std::round(v);
  return v;
}

void Slider::Set(float v, bool notify) {
  float c = Clamp(v);
  if (c == value_) return;
  value_ = c;
  if (notify) onValueChanged.Invoke(value_);
}

// Changing the limits re-clamps the value (and reports it, as the engine's slider does).
void Slider::SetMinValue(float v) {
  min_ = whole_ ? std::round(v) : v;
  Set(value_, true);
}
void Slider::SetMaxValue(float v) {
  max_ = whole_ ? std::round(v) : v;
  Set(value_, true);
}
void Slider::SetWholeNumbers(bool on) {
  whole_ = on;
  if (on) {
    // Limits must be whole too, because Clamp rounds last: with a maximum of 2.5, a value of 2.5
    // would round to 3 and leave the range.
    min_ = std::round(min_);
    max_ = std::round(max_);
  }
  Set(value_, true);
}

float Slider::normalizedValue() const {
  // Equal limits would divide by zero. Reversed ones work: from 10 to 0, a value of 7.5 gives -2.5
  // / -10 = 0.25.
  if (min_ == max_) return 0;
  return std::clamp((value_ - min_) / (max_ - min_), 0.f, 1.f);
}
void Slider::SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * std::clamp(t, 0.f, 1.f)); }

void Slider::SetFromPointer(Vector2 p) {
  // The pointer and the world rectangle are compared directly, so both must be in screen pixels.
  // With the left edge at 100 and width 200, a pointer at 150 gives 0.25, or 0.75 from right to
  // left.
  Rect r = RectOf(gameObject())->worldRect();
  float t;
  switch (direction) {
    case Direction::LeftToRight: t = r.width > 0 ? (p.x - r.x) / r.width : 0; break;
    case Direction::RightToLeft: t = r.width > 0 ? 1 - (p.x - r.x) / r.width : 0; break;
    case Direction::BottomToTop: t = r.height > 0 ? (p.y - r.y) / r.height : 0; break;
    default: t = r.height > 0 ? 1 - (p.y - r.y) / r.height : 0; break;
  }
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetFromPointer(e.position);
}
void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}
void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

}  // namespace engine
