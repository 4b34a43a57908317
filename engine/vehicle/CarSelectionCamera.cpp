/*
 * Recomputes the camera's place on a circle around the target after the frame's updates, advancing
 * the angle by frame time.
 */
#include "engine/vehicle/CarSelectionCamera.h"

#include <cmath>

#include "engine/core/Time.h"

namespace engine {

void CarSelectionCamera::LateUpdate() {
  const float dt = Time::deltaTime();
  turnTimer += dt;
  if (selfTurn && turnTimer >= 0.f) angle = std::fmod(angle + turnSpeed * dt, 360.f);
  if (!target) return;
  const float rad = angle * 3.14159265f / 180.f;
  Vector3 centre = target->position();
  // At angle 0 the camera sits on the target's world -Z side, at 90 on its +X side.
  transform()->SetPosition(centre + Vector3{std::sin(rad) * distance, height, -std::cos(rad) * distance});
  transform()->LookAt(centre);
}

}  // namespace engine
