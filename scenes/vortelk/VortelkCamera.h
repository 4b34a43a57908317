#pragma once
// The crash-launch follow camera rig (shared by the template's levels and the ramp-jump maps): the rig
// behind and above `start`, its lens the scene's main camera with an animator that has the "Launch" trigger.
#include "engine/core/math/Math.h"

class V_Camera;

namespace scenes::vortelk {
V_Camera* FollowCamera(engine::Vector3 start);
}
