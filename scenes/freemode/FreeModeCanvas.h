#pragma once
// The free-mode canvas of a map: the driving HUD, the mission clock, progress and countdown, the mission
// start and result panels, the free-mode start panel and the map-coin progress.
#include <string>

class CarPhysicsController;

namespace scenes::freemode {

void BuildCanvas(const std::string& map, CarPhysicsController* car);

}  // namespace scenes::freemode
