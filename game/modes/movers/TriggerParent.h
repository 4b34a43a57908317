#pragma once
// A riding platform: what enters its trigger rides along under it and is let go to the scene root
// when it leaves.
#include "engine/core/Component.h"

class TriggerParent : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  std::string_view TypeName() const override { return "TriggerParent"; }
};
