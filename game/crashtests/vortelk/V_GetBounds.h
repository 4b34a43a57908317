#pragma once
// The combined box of an object's shown meshes (world space).
#include "engine/core/math/Math.h"

namespace engine {
class Transform;
}

class V_GetBounds {
 public:
  // Centre of the box, or the zero vector when nothing is shown.
  static engine::Vector3 GetBoundsCenter(engine::Transform* obj);
  // Largest half-size of the box, or 0 when nothing is shown.
  static float MaxBoundsExtent(engine::Transform* obj);
};
