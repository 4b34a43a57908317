#include "game/appflow/utilities/ChangeScaleOnPointerDown.h"

#include "engine/core/Transform.h"
#include "engine/ui/Tween.h"
#include "engine/ui/TweenShortcuts.h"

void ChangeScaleOnPointerDown::Awake() { originalScale = transform()->localScale(); }

void ChangeScaleOnPointerDown::ScaleTo(engine::Vector3 to) {
  // A release during the press tween takes over from where the press got to.
  engine::Tweens::Kill(transform());
  engine::DOScale(transform(), to, duration);
}

void ChangeScaleOnPointerDown::OnPointerDown(engine::PointerEventData&) { ScaleTo(ScaleChange); }

void ChangeScaleOnPointerDown::OnPointerUp(engine::PointerEventData&) {
  ScaleTo(UseOriginal111Scale ? engine::Vector3::one : originalScale);
}
