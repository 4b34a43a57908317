#pragma once
// The standing target cars of the side-impact tests, under their container.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/math/Math.h"

namespace scenes::crashtests {

// Targets `at` stand switched off until the container picks the one of the player's model; `scenery`
// cars stand switched on under the container, so they count as walls too.
engine::GameObject* TargetCars(const std::vector<engine::Vector3>& at, const std::vector<engine::Vector3>& scenery);

}  // namespace scenes::crashtests
