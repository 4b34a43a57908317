#pragma once
// The finish zone's sliding camera: follows the thrown dummy along the level's length.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/vehicle/dummy/FallDetection.h"

class FinishFollowingCamera : public engine::Component {
 public:
  static inline engine::Ref<FinishFollowingCamera> Instance;
  engine::Ref<engine::Transform> targetPos;
  bool sliding = false;
  float SlideSpeed = 10.f;
  float distance2target = 5.f;
  void StartFollow(engine::Transform* target);
  void StopFollow();
  void Awake() override { Instance = this; }
  void Update() override;
  std::string_view TypeName() const override { return "FinishFollowingCamera"; }
};
