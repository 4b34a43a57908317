/*
 * Shows and hides the panel and holds one pending callback, which the next Hide runs once.
 */
#include "game/appflow/NoInternetPopup.h"

#include "engine/core/GameObject.h"
#include "game/profile/oddscripts/GameData.h"

void NoInternetPopup::Awake() { Instance = this; }

void NoInternetPopup::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

engine::GameObject* NoInternetPopup::Panel() const { return popup ? popup.get() : gameObject(); }

void NoInternetPopup::Show(std::function<void()> onHide) {
  // A Show without a callback keeps the one already waiting.
  if (onHide) onHide_ = std::move(onHide);
  Panel()->SetActive(true);
}

void NoInternetPopup::Hide() {
  Panel()->SetActive(false);
  // The callback is taken out before it runs, so it may call Show with a new one.
  if (auto cb = std::exchange(onHide_, {})) cb();
}

bool NoInternetPopup::shown() const { return Panel()->activeSelf(); }

void NoInternetPopup::Reconnect() {
  if (GameData::CheckInternetAvailability()) Hide();
}
