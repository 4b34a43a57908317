/*
 * Moves the end cameras to their goals and reports the arrival to the crash tests. StartSlide sets
 * `sliding`, and each Update works out the goal afresh from `endPos`, so a body that is still
 * moving is followed. With a second body to frame, the goal is EndFraming::CameraPoint; otherwise
 * only the depth changes and x and y stay. The arrival hooks are called on every frame spent at
 * the goal, so their receivers must accept repeated calls.
 */
#include "game/crashtests/ui/CameraSlides.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/media/Camera.h"
#include "game/vehicle/dummy/DummyEvents.h"

namespace {

// Moves `self` toward `dest` by at most `reach`, landing on it when within reach.
void MoveToward(engine::Transform* self, const engine::Vector3& dest, float reach) {
  engine::Vector3 p = self->position();
  engine::Vector3 d = dest - p;
  float len = d.magnitude();
  if (len <= reach || len <= 1e-6f) {
    self->SetPosition(dest);
  } else {
    self->SetPosition(p + d * (reach / len));
  }
}

// Tangents of the half angles of the view, less a margin: the second body is kept within them.
struct Keep {
  float across, up;
};
Keep KeepWithin(const engine::Component& c) {
  constexpr float kMargin = 0.85f;
  auto* cam = c.GetComponent<engine::Camera>();
  // Without a camera component a 60 degree view at 16:9 is assumed: the half angles of about 45.7
  // and 30 degrees shrink by the margin to 38.9 and 25.5, giving tangents of about 0.81 across and
  // 0.48 up.
  const float halfV = 0.5f * (cam ? cam->fieldOfView : 60.f) * engine::Mathf::Deg2Rad;
  const float halfH = std::atan(std::tan(halfV) * (cam ? cam->aspect() : 16.f / 9.f));
  return {std::tan(kMargin * halfH), std::tan(kMargin * halfV)};
}

// How far a framed body reaches around its centre (a car's half length and some room).
constexpr float kFramedRadius = 2.5f;

}  // namespace

engine::Vector3 crashtests::EndFraming::CameraPoint(const engine::Vector3& focus, const engine::Component& camera) const {
  using engine::Vector3;
  // The camera stands between the focus and the lane's centre line, inside the crash hall.
  Vector3 dir = viewDirection;
  if (focus.x * dir.x < 0.f) dir.x = -dir.x;
  dir = dir.normalized();
  float back = nearest;
  if (engine::Transform* other = alsoFrame.get()) {
    // `viewDirection` must not point straight up or down, or this cross product is zero and gives
    // no sideways axis.
    const Vector3 right = Vector3::Cross(Vector3::up, dir).normalized();
    const Vector3 up = Vector3::Cross(dir, right);
    const Vector3 w = other->position() - focus;
    const Keep keep = KeepWithin(camera);
    // Depth at which the second body, with its radius, just fits the view. A body 4 to the side
    // needs (4 + 2.5) / 0.81, about 8, which outweighs the default `nearest` of 7.
    const float need = std::max((std::fabs(Vector3::Dot(w, right)) + kFramedRadius) / keep.across,
                                (std::fabs(Vector3::Dot(w, up)) + kFramedRadius) / keep.up);
    // The second body's depth from the camera is `back` plus its offset along `dir`, so that
    // offset is taken off; a body nearer the camera than the focus has a negative one and pushes
    // the camera further back.
    back = std::max(back, need - Vector3::Dot(w, dir));
  }
  return focus - dir * back;
}

void CamSlide::Awake() {
  Instance = this;
  DummyEvents::thrownOnce().Add(this, [this](engine::Transform* hips) {
    // A camera that has since been replaced as Instance ignores the throw.
    if (Instance.get() == this) StartSlide(hips);
  });
}

void CamSlide::StartSlide(engine::Transform* target) {
  endPos = target;
  if (target) {
    engine::Vector3 p = target->position();
    target->SetPosition({p.x, p.y, p.z - DistanceToManeken});
  }
  sliding = true;
}

void CamSlide::Update() {
  if (!endPos) return;
  engine::Vector3 p = transform()->position();
  if (framing.alsoFrame) {
    // Slides on to where it sees the target and the second body; arrives once it stands there.
    const engine::Vector3 dest = framing.CameraPoint(endPos->position(), *this);
    // Arrival is tested before moving and without regard to `sliding`, so a camera that already
    // stands at its goal reports at once.
    if ((dest - p).magnitude() <= crashtests::kArrivalTolerance) {
      arrived_ = true;
      crashtests::SlideArrivalHooks::ManyWallsShowRoundStat();
      crashtests::SlideArrivalHooks::WallTestImpactStats();
      engine::Debug::Log("gameEnd");
      return;
    }
    if (sliding) MoveToward(transform(), dest, SlideSpeed * engine::Time::deltaTime());
    return;
  }
  float destZ = endPos->position().z - DistanceToManeken;
  if (std::fabs(p.z - destZ) <= crashtests::kArrivalTolerance) {
    arrived_ = true;
    crashtests::SlideArrivalHooks::ManyWallsShowRoundStat();
    crashtests::SlideArrivalHooks::WallTestImpactStats();
    engine::Debug::Log("gameEnd");
    return;
  }
  if (sliding) MoveToward(transform(), {p.x, p.y, destZ}, SlideSpeed * engine::Time::deltaTime());
}

void CameraSlide::StartSlide(engine::Transform* target) {
  endPos = target;
  StartSlide();
}

void CameraSlide::StartSlide() {
  engine::Time::SetTimeScale(1.f);
  sliding = true;
}

void CameraSlide::Update() {
  // StartSlide without a target relies on an `endPos` set beforehand; while there is none, the
  // camera neither moves nor reports.
  if (!endPos) return;
  engine::Vector3 p = transform()->position();
  if (framing.alsoFrame) {
    const engine::Vector3 dest = framing.CameraPoint(endPos->position(), *this);
    if ((dest - p).magnitude() <= crashtests::kArrivalTolerance) {
      arrived_ = true;
      crashtests::SlideArrivalHooks::ManyWallsShowRoundStat();
      engine::Debug::Log("gameEnd");
      return;
    }
    if (sliding) MoveToward(transform(), dest, SlideSpeed * engine::Time::deltaTime());
    return;
  }
  float destZ = endPos->position().z;
  if (std::fabs(p.z - destZ) <= crashtests::kArrivalTolerance) {
    arrived_ = true;
    crashtests::SlideArrivalHooks::ManyWallsShowRoundStat();
    engine::Debug::Log("gameEnd");
    return;
  }
  if (sliding) MoveToward(transform(), {p.x, p.y, destZ}, SlideSpeed * engine::Time::deltaTime());
}

