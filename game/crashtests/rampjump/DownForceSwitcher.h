#pragma once
// A down-force zone of a ramp-jump map: an entry zone switches the run's down force on, an exit zone off.
#include "engine/core/Component.h"

class DownForceSwitcher : public engine::Component {
 public:
  bool ExitTrigger = false;
  void OnTriggerEnter(engine::Collider* other) override;
  std::string_view TypeName() const override { return "DownForceSwitcher"; }
};
