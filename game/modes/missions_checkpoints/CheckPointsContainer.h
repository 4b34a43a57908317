#pragma once
// A mission's points in hierarchy order: the start, the checkpoints, the finish.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class CheckPointsContainer : public engine::Component {
 public:
  // Every active transform below this object, depth first, except its own and the mission's zones.
  void GetCheckPoints();
  const std::vector<engine::Ref<engine::Transform>>& Checkpoints() const { return checkpoints; }

  std::string_view TypeName() const override { return "CheckPointsContainer"; }

 private:
  std::vector<engine::Ref<engine::Transform>> checkpoints;
  void Collect(engine::Transform* t);
};
