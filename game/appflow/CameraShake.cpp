#include "game/appflow/CameraShake.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Random.h"

void CameraShake::ShakeCamera(float amplitude, float duration) {
  if (!shaking_) rest_ = transform()->localPosition();
  shakeAmount = amplitude;
  shakeDuration = duration;
  shaking_ = true;
}

void CameraShake::Update() {
  if (!shaking_) return;
  if (shakeDuration > 0.f) {
    transform()->SetLocalPosition(rest_ + engine::Random::insideUnitSphere() * shakeAmount);
    shakeDuration -= engine::Time::deltaTime() * decreaseFactor;
    return;
  }
  shakeDuration = 0.f;
  shaking_ = false;
  transform()->SetLocalPosition(rest_);
}
