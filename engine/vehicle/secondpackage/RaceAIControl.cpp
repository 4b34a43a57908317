#include "engine/vehicle/secondpackage/RaceAIControl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine::secondpackage {

void RaceAIControl::OnEnable() { Restart(); }

void RaceAIControl::Restart() {
  AIDriver::Restart();
  offset_ = 0.f;
  clearFor_ = 0.f;
  lineStart_ = transform()->position();
  if (AIPath* p = path.get(); p && p->Count() > 0) currentWaypoint = p->Nearest(transform()->position());
}

bool RaceAIControl::Target(Vector3& point, float& maxSpeed) {
  AIPath* p = path.get();
  if (!p || p->Count() == 0) return false;
  int n = p->Count();
  currentWaypoint = Mathf::Clamp(currentWaypoint, 0, n - 1);
  Vector3 here = transform()->position();
  Vector3 flat = p->PositionAt(currentWaypoint) - here;
  flat.y = 0.f;
  // The last waypoint is the end of the race: keep driving at it.
  if (flat.magnitude() < reachRadius && currentWaypoint < n - 1) ++currentWaypoint;

  const AIPath::WaypointData& w = p->At(currentWaypoint);
  // Aim a look-ahead along the line from the previous waypoint (or the start) to the current one,
  // moved sideways by the overtake offset.
  Vector3 to = p->PositionAt(currentWaypoint);
  Vector3 from = currentWaypoint > 0 ? p->PositionAt(currentWaypoint - 1) : lineStart_;
  Vector3 along = to - from;
  along.y = 0.f;
  Vector3 dir = along.sqrMagnitude() > 1e-4f ? along.normalized() : transform()->forward();
  Vector3 right = Vector3::Cross(Vector3::up, dir).normalized();
  Vector3 rel = here - from;
  rel.y = 0.f;
  float done = Vector3::Dot(rel, dir);
  float ahead = std::min(done + aimDistance, along.magnitude());
  Vector3 aim = from + dir * std::max(ahead, done + 1.f);
  aim.y = to.y;

  // A body on the line ahead (seen from the line, so turning out of the way does not hide it):
  // move over to the side with more room and stay there until the line has been clear a moment.
  Vector3 eye = from + dir * done + Vector3::up * 0.5f;
  eye.y = here.y + 0.5f;
  bool blocked = false;
  for (const RaycastHit& h : Physics::RaycastAll(eye, dir, lookAhead, Physics::DefaultRaycastLayers,
                                                 QueryTriggerInteraction::Ignore)) {
    if (h.rigidbody() && h.transform() && !h.transform()->IsChildOf(transform())) blocked = true;
  }
  clearFor_ = blocked ? 0.f : clearFor_ + Time::fixedDeltaTime();
  if (blocked && offset_ == 0.f) {
    offset_ = w.rightOvertakeZone >= w.leftOvertakeZone ? w.rightOvertakeZone : -w.leftOvertakeZone;
  } else if (clearFor_ >= clearHold) {
    offset_ = 0.f;
  }
  offset_ = Mathf::Clamp(offset_, -w.leftOvertakeZone, w.rightOvertakeZone);
  point = aim + right * offset_;
  maxSpeed = w.speedLimit;
  return true;
}

}  // namespace engine::secondpackage
