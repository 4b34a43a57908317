#pragma once
// What the level HUD asks of the scene it runs in.
#include <string>

namespace crashtests {
// The free maps run without a level timer.
bool IsFreeMap(const std::string& scene);
// The test garage keeps its nitro button hidden and never pauses into a countdown.
bool OnTestAngar();
}  // namespace crashtests
