#pragma once
namespace engine {
// Play-script commands for the service stand-ins: "advance-clock HOURS" lets the game's wall clock
// run on (the next day of the daily reward, a later notification).
void RegisterServiceScriptCommands();
}  // namespace engine
