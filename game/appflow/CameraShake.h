#pragma once
// Shakes a camera: a random jitter of `shakeAmount` around the position it had when the component was
// switched on, running down by `decreaseFactor` per second. While it is on it holds that local
// position every frame, so it belongs on a camera that only its parent rig moves.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "game/foundation/utils/singletons/ComponentSingleton.h"

class CameraShake : public Common::Utils::ComponentSingleton<CameraShake> {
 public:
  // The shake moves the camera under its rig; it stays where it is placed.
  CameraShake() { needUnparentSelf = false; }
  engine::Ref<engine::Transform> camTransform;
  float shakeDuration = 0.f;
  float shakeAmount = 0.7f;
  float decreaseFactor = 0.5f;

  void ShakeCamera(float amplitude, float duration);
  void OnEnable() override;
  void Update() override;
  std::string_view TypeName() const override { return "CameraShake"; }

 protected:
  void Init() override;

 private:
  engine::Transform* Cam();
  engine::Vector3 originalPos;
};
