/*
 * Runs the derived class's action on a click only when the network check passes; otherwise the
 * popup opens, or a warning is logged without one.
 */
#include "game/appflow/popups/AbstractInternetButtonCheck.h"

#include "engine/core/Log.h"
#include "game/appflow/NoInternetPopup.h"
#include "game/profile/oddscripts/GameData.h"

void AbstractInternetButtonCheck::OnButtonClicked() {
  if (GameData::CheckInternetAvailability()) {
    OnButtonClickAction();
  } else if (NoInternetPopup* popup = NoInternetPopup::Instance.get()) {
    popup->Show();
  } else {
    engine::Debug::LogWarning("[AbstractInternetButtonCheck] offline and no popup to say so");
  }
}
