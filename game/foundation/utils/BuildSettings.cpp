/*
 * Answers from build macros: unless CRASHGAME_DEV_TOOLS is nonzero, the tools are off and the code
 * is empty.
 */
#include "game/foundation/utils/BuildSettings.h"

namespace BuildSettings {

#if defined(CRASHGAME_DEV_TOOLS) && CRASHGAME_DEV_TOOLS
bool DevTools() { return true; }
std::string DevConsoleAccessCode() { return CRASHGAME_DEVCONSOLE_CODE; }
#else
bool DevTools() { return false; }
std::string DevConsoleAccessCode() { return {}; }
#endif

std::string PrivacyPolicyUrl() { return CRASHGAME_PRIVACY_URL; }

}  // namespace BuildSettings
