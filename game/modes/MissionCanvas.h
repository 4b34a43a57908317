#pragma once
// The free-mode HUD switches of a crash-test front-end map: checkpoint progress, the mission clock,
// the big countdown, the mission start and result panels, the map-coin progress box, and the HUD
// lists hidden while a panel is open or once the player's car is wrecked. The missions drive it only
// through its static operations, which act on the registered canvas (none: nothing happens).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"

class FinishMissionPanel;
class MissionController;
class StartMissionPanel;

class MissionCanvas : public engine::Component {
 public:
  static inline engine::Ref<MissionCanvas> _missionCanvas;
  static inline engine::Ref<engine::GameObject> Instance;

  engine::Ref<engine::GameObject> ProgressBack;
  engine::Ref<engine::Text> ProgressText;
  engine::Ref<engine::Text> MissionTimer;
  engine::Ref<engine::Text> TimerText;
  engine::Ref<engine::Animator> TimerTextAnimator;
  engine::Ref<::FinishMissionPanel> FinishMissionPanel;
  engine::Ref<::StartMissionPanel> StartMissionPanel;
  engine::Ref<engine::GameObject> CoinsProgressBack;
  std::vector<engine::Ref<engine::GameObject>> Things2Hide;
  std::vector<engine::Ref<engine::GameObject>> Things2HideAtGameOver;

  static MissionCanvas* missionCanvas() { return _missionCanvas.get(); }

  static void ShowMapProgresses(bool show);
  static void UpdateCountdownTimerText(const std::string& text);
  static void HideCountdownTimerText();
  static void ShowPreviewMissionPanel(MissionController* mc);
  static void ShowStartMissionPanel();
  static void HideStartMissionPanel();
  static void ShowFinishMissionPanel();
  static void ShowThings2Hide();
  static void HideThings2Hide();
  static void ShowGameOverThings();
  static void HideGameOverThings();
  static void UpdateProgressText(int currCheckPoint, int totalCheckpoints);
  static void UpdateTimerText(float time);
  // For a control of the canvas: prepares the selected mission.
  void PreStartMission();

  // "mm:ss:ff" of a duration (hundredths cut; hours not shown), and "MM:SS:00" of whole seconds.
  static std::string DurationText(float seconds);
  static std::string LimitText(int seconds);

  void Awake() override;
  void Start() override { ShowMapProgresses(true); }
  void OnDestroy() override;
  std::string_view TypeName() const override { return "MissionCanvas"; }
};
