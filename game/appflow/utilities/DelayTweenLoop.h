#pragma once
// Restarts a tween from its beginning after a delay of real time; switching the object off drops the
// pending restarts.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/UITweener.h"

class DelayTweenLoop : public engine::Component {
 public:
  engine::Ref<engine::UITweener> tween;

  void RestartWithDelay(float delay);
  std::string_view TypeName() const override { return "DelayTweenLoop"; }

 private:
  engine::Routine Restart(float delay);
};
