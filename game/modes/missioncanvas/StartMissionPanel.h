#pragma once
// The panel that opens before a mission's countdown: its number, the three time limits and the three
// rewards (shown doubled, as they are paid).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"

class MissionController;

class StartMissionPanel : public engine::Component {
 public:
  engine::Ref<engine::Text> Title, Time1, Time2, Time3, Reward1, Reward2, Reward3;
  engine::Ref<engine::Animator> _animator;

  void ShowStartMissionPanel(MissionController* controller);
  void HideStartMissionPanel();
  void StartMissionButton();
  std::string_view TypeName() const override { return "StartMissionPanel"; }
};
