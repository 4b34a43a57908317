#include "game/appflow/popups/NoInternetPopup.h"

#include <utility>

#include "game/profile/oddscripts/GameData.h"

void NoInternetPopup::Show(OnHideDelegate onHide) {
  if (onHide) onHide_ = std::move(onHide);
  if (popup) popup->SetActive(true);
}

void NoInternetPopup::Hide() {
  // Cleared before it runs: the action may show the popup again with a new one.
  if (auto action = std::exchange(onHide_, {})) action();
  if (popup) popup->SetActive(false);
}

void NoInternetPopup::Reconnect() {
  if (GameData::CheckInternetAvailability()) Hide();
}
