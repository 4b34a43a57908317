#pragma once
// Raises its bound event each time it becomes disabled or inactive.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class DisableEventRelay : public engine::Component {
 public:
  engine::Event<> onDisableEvent;
  void OnDisable() override { onDisableEvent.Invoke(); }
};
