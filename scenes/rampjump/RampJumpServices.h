#pragma once
// What a ramp-jump map needs around it: the profile, the advert and analytics stand-ins and the
// no-video notice (made once and kept across loads), and the player's car.
#include "engine/core/math/Math.h"

class CarPhysicsController;

namespace scenes::rampjump {

void EnsureServices();
// The shared car, standing free, driven by the on-screen buttons.
CarPhysicsController* DrivenCar(engine::Vector3 at);

}  // namespace scenes::rampjump
