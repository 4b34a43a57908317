/*
 * Waits in a coroutine, unaffected by time scale, then rewinds the tween and plays it forward if
 * it still exists.
 */
#include "game/appflow/utilities/DelayTweenLoop.h"

#include "engine/core/GameObject.h"

void DelayTweenLoop::RestartWithDelay(float delay) {
  if (!gameObject()->activeInHierarchy()) return;
  StartCoroutine(Restart(delay));
}

engine::Routine DelayTweenLoop::Restart(float delay) {
  co_await engine::WaitForSecondsRealtime{delay};
  if (!tween) co_return;
  tween->ResetToBeginning();
  tween->PlayForward();
}
