#pragma once
// The mission canvas. Least form: the objects hidden at game over.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class MissionCanvas : public engine::Component {
 public:
  static MissionCanvas* missionCanvas();
  static void HideGameOverThings();

  std::vector<engine::Ref<engine::GameObject>> hideOnGameOver;

  void Awake() override;
  std::string_view TypeName() const override { return "MissionCanvas"; }
};
