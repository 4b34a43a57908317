#pragma once
// Raises its bound event each time it becomes enabled and active.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace Common::Utils {

class EnableEventRelay : public engine::Component {
 public:
  engine::Event<> onEnableEvent;
  void OnEnable() override { onEnableEvent.Invoke(); }
};

}  // namespace Common::Utils
