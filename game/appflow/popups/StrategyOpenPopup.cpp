/*
 * A click runs the immediate callbacks, tries the scale tween, then switches the two objects,
 * either at once or from a coroutine that waits under the touch lock. The afterSwitch callbacks
 * come last on both paths.
 */
#include "game/appflow/popups/StrategyOpenPopup.h"

#include "game/appflow/popups/CanvasLocker.h"
#include "game/services/InterfaceSounds.h"

namespace {
constexpr float kAfterTween = 0.05f;
constexpr float kWithoutTween = 0.2f;
}  // namespace

void StrategyOpenPopup::Awake() {
  if (!ts) ts = GetComponent<engine::TweenScale>();
  // A 0.3 s tween gives a wait of 0.35 s, so the switch comes just after the tween ends.
  delay_ = ts ? ts->duration + kAfterTween : kWithoutTween;
}

void StrategyOpenPopup::OnClickMe(bool isInst) {
  if (!isMute) InterfaceSounds::Play(InterfaceSound::Click);
  for (auto& f : doImmediate) {
    if (f) f();
  }
  bool tweened = TryTween();
  // With isInst the tween has still been started; only the wait for it is skipped.
  if (!tweened || isInst) {
    Switch();
    return;
  }
  StartCoroutine(Delayed());
}

bool StrategyOpenPopup::TryTween() {
  if (!ts) ts = GetComponent<engine::TweenScale>();
  if (!ts || !gameObject()->activeInHierarchy()) return false;
  ts->ResetToBeginning();
  ts->PlayForward();
  return true;
}

engine::Routine StrategyOpenPopup::Delayed() {
  engine::Ref<engine::GameObject> locker = CanvasLocker::Instance ? CanvasLocker::Instance->gameObject() : nullptr;
  if (locker) locker->SetActive(true);
  if (guiLocker) guiLocker->SetActive(true);
  co_await engine::WaitForSeconds{delay_};
  if (locker) locker->SetActive(false);
  Switch();
}

void StrategyOpenPopup::Switch() {
  if (toOpen) toOpen->SetActive(true);
  if (toClose) toClose->SetActive(false);
  for (auto& f : afterSwitch) {
    if (f) f();
  }
}
