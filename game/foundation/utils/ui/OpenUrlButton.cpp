/*
 * Opens web addresses through the device when a button is clicked, and forces a crash on request
 * in developer builds.
 */
#include "game/foundation/utils/ui/OpenUrlButton.h"

#include "engine/media/Device.h"
#include "game/foundation/utils/BuildSettings.h"

namespace Common::Utils::UI {

void OpenUrlButton::OnButtonClicked() {
  // With no address set, a click does nothing.
  if (!url.empty()) engine::AppInfo::OpenURL(url);
}

std::string OpenPrivacyUrlButton::PRIVACY_URL() { return BuildSettings::PrivacyPolicyUrl(); }

void OpenPrivacyUrlButton::OpenPrivacyPolicy() { engine::AppInfo::OpenURL(PRIVACY_URL()); }

}  // namespace Common::Utils::UI

void KillProc::Kill() {
  if (BuildSettings::DevTools()) engine::AppInfo::ForceCrash(kFatalErrorCategory);
}
