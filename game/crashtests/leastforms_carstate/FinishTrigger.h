#pragma once
// The crash tests' finish zone. Least form: its static instance and sliding camera.
#include "engine/core/Ref.h"
#include "game/crashtests/leastforms_carstate/FinishFollowingCamera.h"
#include "game/foundation/utils/singletons/ComponentSingleton.h"

class FinishTrigger : public Common::Utils::ComponentSingleton<FinishTrigger> {
 public:
  FinishTrigger() { needUnparentSelf = false; }
  engine::Ref<FinishFollowingCamera> _slidingCamera;
  std::string_view TypeName() const override { return "FinishTrigger"; }

 protected:
  void Init() override {}
};
