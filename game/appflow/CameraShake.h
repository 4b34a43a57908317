#pragma once
// Shakes the camera it sits on: a jitter of the given amplitude that runs down over the duration.
#include "engine/core/math/Math.h"
#include "game/foundation/utils/singletons/ComponentSingleton.h"

class CameraShake : public Common::Utils::ComponentSingleton<CameraShake> {
 public:
  // The shake moves the camera under its rig; it stays where it is placed.
  CameraShake() { needUnparentSelf = false; }
  float decreaseFactor = 1.f;
  float shakeAmount = 0.f;
  float shakeDuration = 0.f;

  void ShakeCamera(float amplitude, float duration);
  void Update() override;
  std::string_view TypeName() const override { return "CameraShake"; }

 protected:
  void Init() override {}

 private:
  engine::Vector3 rest_;
  bool shaking_ = false;
};
