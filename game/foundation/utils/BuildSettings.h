#pragma once
// Values the build sets. The developer tools stay inert outside developer builds.
#include <string>

namespace BuildSettings {

bool DevTools();
// The developer console's access code; empty outside developer builds.
std::string DevConsoleAccessCode();
// The web address of the privacy-policy document.
std::string PrivacyPolicyUrl();

}  // namespace BuildSettings
