#include "game/crashtests/ui/CameraSlides.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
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

}  // namespace

void CamSlide::Awake() {
  Instance = this;
  DummyEvents::thrownOnce().Add(this, [this](engine::Transform* hips) {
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
  float destZ = endPos->position().z - DistanceToManeken;
  engine::Vector3 p = transform()->position();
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
  if (!endPos) return;
  engine::Vector3 p = transform()->position();
  float destZ = endPos->position().z;
  if (std::fabs(p.z - destZ) <= crashtests::kArrivalTolerance) {
    arrived_ = true;
    crashtests::SlideArrivalHooks::ManyWallsShowRoundStat();
    engine::Debug::Log("gameEnd");
    return;
  }
  if (sliding) MoveToward(transform(), {p.x, p.y, destZ}, SlideSpeed * engine::Time::deltaTime());
}

