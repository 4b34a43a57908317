#pragma once
// Marks the launcher zone near the end of a template level's run-up.
#include "engine/core/Component.h"

class V_Launcher : public engine::Component {
 public:
  std::string_view TypeName() const override { return "V_Launcher"; }
};
