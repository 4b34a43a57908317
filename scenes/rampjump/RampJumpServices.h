#pragma once
// What a ramp-jump map needs around it: the profile, the advert and analytics stand-ins and the
// no-video notice (made once and kept across loads), the player's car and the follow camera.
#include "engine/core/math/Math.h"

class CarPhysicsController;
class V_Camera;

namespace scenes::rampjump {

void EnsureServices();
// The shared car, standing free, driven by the on-screen buttons.
CarPhysicsController* DrivenCar(engine::Vector3 at);
// The crash-launch follow camera, with its animator's "Launch" trigger.
V_Camera* FollowCamera(CarPhysicsController* car);

}  // namespace scenes::rampjump
