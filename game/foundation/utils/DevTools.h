#pragma once
// Build settings of the developer tools. Outside developer builds the tools stay inert.
#include <string>

namespace DevTools {

bool Enabled();
// The developer console's access code; empty outside developer builds.
std::string ConsoleAccessCode();

}  // namespace DevTools
