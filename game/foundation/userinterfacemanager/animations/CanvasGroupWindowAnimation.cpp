/*
 * Carries out a window's open and close transitions. Transition stores the completion, then
 * finishes directly or starts the coroutine Fade, which ends in the same Finish; that sets the
 * final alpha and input flags and runs the completion.
 */
#include "game/foundation/userinterfacemanager/animations/CanvasGroupWindowAnimation.h"

#include "engine/core/Time.h"
#include "engine/core/math/Mathf.h"

void CanvasGroupWindowAnimation::Awake() {
  if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
  if (!canvasGroup) canvasGroup = gameObject()->AddComponent<engine::CanvasGroup>();
}

void CanvasGroupWindowAnimation::Transition(bool open, std::function<void()> onComplete) {
  actionOnComplete = std::move(onComplete);
  const float target = open ? 1.f : 0.f;
  if (canvasGroup && engine::Mathf::Approximately(canvasGroup->alpha(), target)) {
    Finish(open);
    return;
  }
  // A running fade calls the completion stored last when it ends.
  if (isAnimationRunung) return;
  if (!(openSpeed > 0.f) || !enabled()) {
    Finish(open);  // no step to wait for
    return;
  }
  Fade(open);
}

engine::Task<> CanvasGroupWindowAnimation::Fade(bool open) {
  engine::Ref<CanvasGroupWindowAnimation> self = this;
  // Starts from the full opposite value, not from the current alpha.
  const float s = open ? 0.f : 1.f;
  const float e = 1.f - s;
  const float step = engine::Time::fixedDeltaTime();
  if (canvasGroup) canvasGroup->interactable = true;
  isAnimationRunung = true;
  float f = 0.f;
  while (f < openSpeed && enabled()) {
    co_await engine::WaitForSecondsRealtime{step};
    if (!self) co_return;  // the window went with its scene
    // With openSpeed 0.2 and a step of 0.02 the factor goes 0, 0.1 and on to about 0.9; Finish
    // then sets the exact end value.
    if (canvasGroup) canvasGroup->SetAlpha(s + engine::Mathf::Clamp(f / openSpeed, 0.f, 1.f) * (e - s));
    f += step;
  }
  Finish(open);
}

void CanvasGroupWindowAnimation::Finish(bool open) {
  if (canvasGroup) {
    canvasGroup->SetAlpha(open ? 1.f : 0.f);
    // A closed window is still there at alpha 0, so it must stop catching clicks meant for what
    // lies behind it.
    canvasGroup->blocksRaycasts = open;
    canvasGroup->interactable = open;
  }
  isAnimationRunung = false;
  if (actionOnComplete) actionOnComplete();
}
