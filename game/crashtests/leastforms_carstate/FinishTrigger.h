#pragma once
// The crash tests' finish zone. Least form: its static instance and sliding camera.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/crashtests/leastforms_carstate/FinishFollowingCamera.h"

class FinishTrigger : public engine::Component {
 public:
  static inline engine::Ref<FinishTrigger> Instance;
  engine::Ref<FinishFollowingCamera> _slidingCamera;
  void Awake() override { Instance = this; }
  std::string_view TypeName() const override { return "FinishTrigger"; }
};
