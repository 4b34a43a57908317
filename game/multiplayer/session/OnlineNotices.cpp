/*
 * Passes notices to the popup instance, if there is one, after writing the log line; without an
 * instance the call ends there, so callers need no check.
 */
#include "game/multiplayer/session/OnlineNotices.h"

#include "engine/core/Log.h"
#include "game/appflow/NoInternetPopup.h"
#include "game/appflow/popups/TextNotification.h"

namespace OnlineNotices {

void Toast(const std::string& text) {
  engine::Debug::Log("[TextNotification] " + text);
  if (TextNotification* toast = TextNotification::Instance.get()) toast->ShowNotification(text);
}

void ShowNoInternet() {
  engine::Debug::Log("[NoInternetPopup] shown");
  if (NoInternetPopup* popup = NoInternetPopup::Instance.get()) popup->Show();
}

}  // namespace OnlineNotices
