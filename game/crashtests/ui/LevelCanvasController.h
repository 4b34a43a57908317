#pragma once
// The crash-test levels' heads-up display: shows the HUD groups by phase, starts the engine countdown
// and hides the driving controls once the car enters the finish zone. Its parts (timers, countdowns,
// pause, restart, result popup, readouts) have headers of their own next to it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class LevelCanvasController : public engine::Component {
 public:
  static inline engine::Ref<LevelCanvasController> UIManager;
  static inline engine::Ref<engine::GameObject> Instance;
  engine::Ref<engine::GameObject> DashBoard, ControlButtons, CarHP, ResetCarButton, ChangeCameraButton, PauseButton,
      PausePanel, LevelTimer, WrongWaySign, AdsTimer;

  void StartEngineCountdown();
  static void PlayerEnteredTrigger();
  void DisableUIAfterTriggerEnter();

  void Awake() override;
  void Start() override;
  std::string_view TypeName() const override { return "LevelCanvasController"; }

 private:
  engine::Routine AfterStart();
};
