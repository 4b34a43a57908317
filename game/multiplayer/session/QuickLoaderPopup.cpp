/*
 * Keeps the wait spinner from flickering by delaying an early hide until the minimum time has
 * passed. A new Show cancels the pending hide and restarts the clock.
 */
#include "game/multiplayer/session/QuickLoaderPopup.h"

#include "engine/core/Time.h"

void QuickLoaderPopup::Init() {
  needUnparentSelf = false;
  HideNow();
}

void QuickLoaderPopup::Show(std::function<void()> hideAction) {
  startTime = static_cast<float>(engine::Time::time());
  if (loaderAwaiter_) StopCoroutine(loaderAwaiter_);
  loaderAwaiter_ = {};
  if (hideAction) onHide = std::move(hideAction);
  if (popup) popup->SetActive(true);
}

void QuickLoaderPopup::Hide() {
  if (loaderAwaiter_) return;  // a delayed hide is pending already
  float shown = static_cast<float>(engine::Time::time()) - startTime;
  if (shown >= minShowTime) {
    HideNow();
    return;
  }
  // With a minimum of 1 second, a hide that comes after 0.3 waits the other 0.7.
  loaderAwaiter_ = StartCoroutine(DelayedHide(minShowTime - shown));
}

engine::Routine QuickLoaderPopup::DelayedHide(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  loaderAwaiter_ = {};
  HideNow();
}

void QuickLoaderPopup::HideNow() {
  if (onHide) {
    // Emptied before the call, so a given callback runs at most once.
    auto action = std::move(onHide);
    onHide = nullptr;
    action();
  }
  if (popup) popup->SetActive(false);
}

void QuickLoaderPopup::ShowIfPresent() {
  if (auto* q = Instance()) q->Show();
}

void QuickLoaderPopup::HideIfPresent() {
  if (auto* q = Instance()) q->Hide();
}
