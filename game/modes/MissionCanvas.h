#pragma once
// The mission canvas. Least form: the driving HUD hidden while a panel is open, and the objects hidden
// at game over.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class MissionCanvas : public engine::Component {
 public:
  static MissionCanvas* missionCanvas();
  static void HideGameOverThings();
  static void ShowThings2Hide();
  static void HideThings2Hide();

  std::vector<engine::Ref<engine::GameObject>> hideOnGameOver;
  std::vector<engine::Ref<engine::GameObject>> Things2Hide;

  void Awake() override;
  std::string_view TypeName() const override { return "MissionCanvas"; }
};
