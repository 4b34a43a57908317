/*
 * Offsets the camera by a fresh random vector each frame while shakeDuration lasts, then puts it
 * back at the stored position.
 */
#include "game/appflow/CameraShake.h"

#include "engine/core/Time.h"
#include "engine/core/math/Random.h"

void CameraShake::Init() {
  if (!camTransform) camTransform = transform();
}

engine::Transform* CameraShake::Cam() {
  // Resolved on demand, so OnEnable does not depend on Init having run.
  if (!camTransform) camTransform = transform();
  return camTransform.get();
}

void CameraShake::OnEnable() { originalPos = Cam()->localPosition(); }

void CameraShake::ShakeCamera(float amplitude, float duration) {
  shakeAmount = amplitude;
  shakeDuration = duration;
}

void CameraShake::Update() {
  if (shakeDuration > 0.f) {
    Cam()->SetLocalPosition(originalPos + engine::Random::insideUnitSphere() * shakeAmount);
    // With a decreaseFactor of 0.5, a duration of 1 shakes for two seconds. The amplitude does not
    // fade.
    shakeDuration -= engine::Time::deltaTime() * decreaseFactor;
  } else {
    shakeDuration = 0.f;
    Cam()->SetLocalPosition(originalPos);
  }
}
