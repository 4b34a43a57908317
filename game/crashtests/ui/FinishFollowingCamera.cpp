/*
 * Slides a camera after a target while sliding is set, turning to face it and keeping its own
 * height.
 */
#include "game/crashtests/ui/FinishFollowingCamera.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using engine::Debug;

void FinishFollowingCamera::StartFollow(engine::Transform* target) {
  Debug::Log("[FinishFollowingCamera] StartFollow()");
  targetPos = target;
  if (target) {
    engine::Vector3 p = transform()->position();
    transform()->SetPosition({target->position().x, p.y, p.z});
  }
  sliding = true;
}

void FinishFollowingCamera::StopFollow() {
  Debug::Log("[FinishFollowingCamera] StopFollow()");
  sliding = false;
}

void FinishFollowingCamera::Update() {
  if (!sliding || !targetPos) return;
  engine::Vector3 p = transform()->position();
  engine::Vector3 t = targetPos->position();
  // StartFollow() puts the camera at the target's x, so it waits here until the target moves along
  // x.
  if (p.x == t.x) return;
  transform()->LookAt(t, engine::Vector3::up);
  // Measured from the camera's own x, so the goal moves ahead with each step. With the defaults, a
  // 0.02 s frame covers 0.2 units of at least 5.
  engine::Vector3 dest{p.x - distance2target, p.y, t.z};
  engine::Vector3 d = dest - p;
  float reach = SlideSpeed * engine::Time::deltaTime();
  float len = d.magnitude();
  transform()->SetPosition(len <= reach ? dest : p + d * (reach / len));
}
