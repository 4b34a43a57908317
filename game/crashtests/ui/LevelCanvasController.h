#pragma once
// The crash-test levels' heads-up display: HUD groups by phase, start countdowns, level timer,
// pause and resume, restart, result popup, car readouts, the wide-screen inset and the free maps'
// countdown notice.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/vehicle/CarPhysicsController.h"

namespace crashtests {
// The free maps run without a level timer.
bool IsFreeMap(const std::string& scene);
}  // namespace crashtests

class LevelCanvasController : public engine::Component {
 public:
  static inline engine::Ref<LevelCanvasController> UIManager;
  static inline engine::Ref<engine::GameObject> Instance;
  engine::Ref<engine::GameObject> DashBoard, ControlButtons, CarHP, ResetCarButton, ChangeCameraButton, PauseButton,
      PausePanel, LevelTimer, WrongWaySign, AdsTimer;
  engine::Ref<engine::GameObject> nitroButton;  // the driving buttons' nitro button

  void StartEngineCountdown();
  static void PlayerEnteredTrigger();
  void DisableUIAfterTriggerEnter();

  void Awake() override;
  void Start() override;
  std::string_view TypeName() const override { return "LevelCanvasController"; }

 private:
  engine::Routine AfterStart();
};

class LevelTimer : public engine::Component {
 public:
  float time = 0.f;
  float timer = 120.f;
  bool enableTimer = false;
  engine::Ref<engine::Text> timeText;
  engine::Ref<engine::Animator> _animator;
  void StartTimer() { enableTimer = true; }
  void EndLevel();
  void Start() override;
  void Update() override;
  std::string_view TypeName() const override { return "LevelTimer"; }
};

class CountdownTimer : public engine::Component {
 public:
  std::vector<std::shared_ptr<const engine::Sprite>> numerical;  // [2] shows 3, [1] 2, [0] 1
  engine::Ref<engine::Image> timerIcon;
  void StartCountdown();
  void PauseCountdown();
  void Start() override;
  std::string_view TypeName() const override { return "CountdownTimer"; }

 private:
  engine::Routine Count(bool sounds);
};

// One start lamp: how far its light reaches.
class Lamp : public engine::Component {
 public:
  float range = 0.5f;
  std::string_view TypeName() const override { return "Lamp"; }
};

class CountdownLamps : public engine::Component {
 public:
  std::vector<engine::Ref<Lamp>> green, yellow, red;
  void StartCountdown();
  void Start() override { Normalise(); }
  std::string_view TypeName() const override { return "CountdownLamps"; }

 private:
  void Normalise();
  engine::Routine Count();
};

class PauseButton : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> DriveThings;
  void Pause();
  void UnPause();
  std::string_view TypeName() const override { return "PauseButton"; }

 private:
  engine::Routine Resume();
};

class RestartButton : public engine::Component {
 public:
  void RestartScene();
  std::string_view TypeName() const override { return "RestartButton"; }
};

class GameOverPopup : public engine::Component {
 public:
  engine::Ref<engine::GameObject> FailedText, SuccessText, MainBackground, FreemodeBackground;
  void ShowResult(bool success);
  void RestartButton();
  void Back2GarageButton();
  std::string_view TypeName() const override { return "GameOverPopup"; }

 private:
  void HideCanvas();
};

class PopupManager : public engine::Component {
 public:
  static inline engine::Ref<PopupManager> Instance;
  engine::Ref<GameOverPopup> gameOverPopup;
  engine::Ref<engine::GameObject> RateUsPopup, LevelSelectPopup;
  void Awake() override { Instance = this; }
  std::string_view TypeName() const override { return "PopupManager"; }
};

class ResetCarButton : public engine::Component {
 public:
  engine::Ref<engine::Image> buttonView, buttonActive;
  engine::Ref<CarPhysicsController> _carController;
  void ResetCar();
  void Awake() override;
  void Update() override;
  std::string_view TypeName() const override { return "ResetCarButton"; }
};

class Speedometer : public engine::Component {
 public:
  engine::Ref<engine::Text> speedText;
  engine::Ref<CarPhysicsController> _playerCarController;
  void Awake() override;
  void LateUpdate() override;
  std::string_view TypeName() const override { return "Speedometer"; }
};

class CanvasSafeArea : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> _rectTransform;
  bool _needUpdateSafeArea = false;
  void Awake() override;
  void Update() override;
  std::string_view TypeName() const override { return "CanvasSafeArea"; }
};

class AdsBreakTimer : public engine::Component {
 public:
  float time = 0.f;
  float timer = 150.f;
  engine::Ref<engine::Text> timeText;
  engine::Ref<engine::GameObject> banner;
  void Start() override;
  void Update() override;
  std::string_view TypeName() const override { return "AdsBreakTimer"; }

 private:
  void Hide();
};
