/*
 * Moves the slider without raising its change event, then kills the running fill tween before
 * starting a new one, so quick successive hits don't compete.
 */
#include "game/modes/BotHPSlider.h"

#include "engine/ui/TweenShortcuts.h"

void BotHPSlider::UpdateSliderValue(float fraction) {
  value = fraction;
  if (engine::Slider* s = _slider.get()) s->SetValueWithoutNotify(fraction);
  if (engine::Image* fill = _damageImage.get()) {
    engine::DOKill(fill);
    engine::DOFillAmount(fill, fraction, kFillSeconds).SetDelay(kFillDelay);
  }
}

void BotHPSlider::DestroyCanvas() {
  if (canvas) engine::Destroy(canvas.get());
}
