#pragma once
// A toast that blinks its canvas group and hides again. A call while it blinks only renews the time
// left (the wait under way still counts), so requests extend the toast instead of stacking. The first
// instance wins and survives scene loads.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "game/services/KeepFirstInstance.h"

template <class T>
class BlinkingToast : public engine::Component {
 public:
  static inline engine::Ref<T> Instance;

  engine::Ref<engine::GameObject> notification;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  float timeTickLeft = 0.f;
  bool isTicking = false;

  void Awake() override {
    if (!KeepFirstInstance<T>(static_cast<T*>(this), Instance, true)) {
      duplicate_ = true;
      return;
    }
    if (notification) notification->SetActive(false);
  }
  // Scenes set the links after creation: hide what they linked unless a blink has begun.
  void Start() override {
    if (!duplicate_ && !isTicking && notification) notification->SetActive(false);
  }
  void OnDestroy() override {
    if (!duplicate_ && Instance.get() == static_cast<T*>(this)) Instance = nullptr;
  }

 protected:
  void Blink() {
    timeTickLeft = T::MAX_TIME_DELAY;
    // A blink whose routine went with its object no longer counts as running.
    if (isTicking && ticks_.IsRunning()) return;
    isTicking = true;
    ticks_ = StartCoroutine(Ticks());
  }

 private:
  // A sixteenth toggle must not become a seventeenth through float drift.
  static constexpr float kTickEpsilon = 1e-4f;

  engine::Routine Ticks() {
    if (notification) notification->SetActive(true);
    if (canvasGroup) canvasGroup->SetAlpha(1.f);
    while (timeTickLeft > kTickEpsilon) {
      co_await engine::WaitForSecondsRealtime{T::switchSpan};
      if (canvasGroup) canvasGroup->SetAlpha(1.f - canvasGroup->alpha());
      timeTickLeft -= T::switchSpan;
    }
    if (notification) notification->SetActive(false);
    isTicking = false;
  }

  engine::RoutineHandle ticks_;
  bool duplicate_ = false;
};
