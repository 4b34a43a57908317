/*
 * Reads the target's position afresh at each request; with no target it returns false, and the
 * base class brakes.
 */
#include "engine/vehicle/secondpackage/PursuitAIControl.h"

#include "engine/core/Transform.h"

namespace engine::secondpackage {

bool PursuitAIControl::Target(Vector3& point, float& limit) {
  Transform* t = target.get();
  if (!t) return false;
  point = t->position();
  limit = maxSpeed;
  return true;
}

}  // namespace engine::secondpackage
