/*
 * Keeps one toast across scene changes and blinks it by flipping its alpha until the remaining
 * time runs out.
 */
#include "game/appflow/NoAdsLoaded.h"

#include "engine/core/GameObject.h"

namespace {
constexpr float kShowSeconds = 1.6f;
constexpr float kToggleSeconds = 0.1f;
}  // namespace

void NoAdsLoaded::Awake() {
  engine::DontDestroyOnLoad(gameObject());
  if (Instance && Instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
  if (notice) notice->SetAlpha(0.f);
}

void NoAdsLoaded::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void NoAdsLoaded::ShowNotification() {
  bool running = blinking();
  // Asking again during a blink refills the time to 1.6 s; a second coroutine would flip the alpha
  // against the first.
  left_ = kShowSeconds;
  if (!running) StartCoroutine(Blink());
}

engine::Routine NoAdsLoaded::Blink() {
  while (left_ > 0.f) {
    if (notice) notice->SetAlpha(notice->alpha() > 0.5f ? 0.f : 1.f);
    co_await engine::WaitForSecondsRealtime{kToggleSeconds};
    left_ -= kToggleSeconds;
  }
  left_ = 0.f;
  // Hides the notice whichever half of the blink came last.
  if (notice) notice->SetAlpha(0.f);
}
