/*
 * Chooses the developer-tool answers at compile time, so the access code is compiled in only when
 * CRASHGAME_DEV_TOOLS is nonzero.
 */
#include "game/foundation/utils/DevTools.h"

namespace DevTools {

#if defined(CRASHGAME_DEV_TOOLS) && CRASHGAME_DEV_TOOLS
bool Enabled() { return true; }
std::string ConsoleAccessCode() { return CRASHGAME_DEVCONSOLE_CODE; }
#else
bool Enabled() { return false; }
std::string ConsoleAccessCode() { return {}; }
#endif

}  // namespace DevTools
