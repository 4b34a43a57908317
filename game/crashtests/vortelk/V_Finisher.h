#pragma once
// The finish zone of a template level: a template car reaching it completes the level.
#include "engine/core/Component.h"

class V_Finisher : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider* other) override;
  std::string_view TypeName() const override { return "V_Finisher"; }
};
