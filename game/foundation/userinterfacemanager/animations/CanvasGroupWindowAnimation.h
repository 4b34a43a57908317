/*
 * Offers the window transition as a canvas group fade. The four open and close calls differ only
 * in direction and completion and meet in Transition. Awake keeps a group that was set beforehand
 * and otherwise finds or adds one.
 */
#pragma once
// Fades a window's canvas group in or out, one fixed step of real time per step.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/userinterfacemanager/animations/AbstractWindowAnimation.h"

class CanvasGroupWindowAnimation : public AbstractWindowAnimation {
 public:
  engine::Ref<engine::CanvasGroup> canvasGroup;
  // At 0 there is no fade and the end state is set at once.
  float openSpeed = 0.2f;  // seconds, 0 to 10

  // The null completion replaces a stored one, so closing during a fade drops that fade's
  // callback.
  void CloseWindow() override { Transition(false, nullptr); }
  void CloseWindow(std::function<void()> onCloseAction) override { Transition(false, std::move(onCloseAction)); }
  void OpenWindow() override { Transition(true, nullptr); }
  void OpenWindow(std::function<void()> onOpenAction) override { Transition(true, std::move(onOpenAction)); }
  float OpenSpeed() const override { return openSpeed; }

  bool isAnimationRunning() const { return isAnimationRunung; }
  void Awake() override;

 private:
  void Transition(bool open, std::function<void()> onComplete);
  engine::Task<> Fade(bool open);
  void Finish(bool open);

  bool isAnimationRunung = false;
  std::function<void()> actionOnComplete;
};
