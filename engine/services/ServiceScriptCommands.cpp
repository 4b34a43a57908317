/*
 * Registers a play-script command that moves the local clock forward by a checked number of hours.
 */
#include "engine/services/ServiceScriptCommands.h"

#include <cmath>
#include <string>

#include "engine/core/PlayScript.h"
#include "engine/core/Text.h"
#include "engine/services/LocalClock.h"

namespace engine {

void RegisterServiceScriptCommands() {
  PlayScript::RegisterCommand("advance-clock", 1, [](const PlayScript::Line& l) -> std::string {
    double hours = 0;
    // The upper bound is 24 * 366 = 8784, and both ends are accepted.
    if (!text::ParsePlainNumber(l.args[0], hours) || hours < 0 || hours > 24 * 366) {
      return "advance-clock needs hours from 0 to 8784, not '" + l.args[0] + "'";
    }
    // Rounded to whole seconds: 1.5 hours gives 5400.
    LocalClock::Advance(static_cast<int64_t>(std::llround(hours * 3600.0)));
    return {};
  });
}

}  // namespace engine
