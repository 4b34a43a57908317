#pragma once
// The head-on car test: the player's car and an oncoming computer car of the same model; closer
// than 35 m the speed is taken and the crash plays in slow motion for 10 s of real time.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/CarAIController.h"
#include "game/crashtests/level/CrashTestLevel.h"
#include "game/crashtests/level/LevelButtons.h"
#include "game/crashtests/level/LevelEndScreens.h"
#include "game/modes/carcontainer/CarContainer.h"

class BotCarContainer : public engine::Component {
 public:
  static inline engine::Ref<BotCarContainer> Instance;
  std::vector<engine::Ref<engine::GameObject>> cars;
  engine::Ref<engine::Transform> currCar;

  engine::CarAIController* Driver() const;

  void Awake() override { Instance = this; }
  void Start() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "BotCarContainer"; }
};

// The HUD groups and end panel come from the shared level parts: `controls`, `rangeSlider` and
// `startRecord` are this test's control, distance slider and best-result label.
class HeadOnCarCrashTestGameController : public CrashTestLevel, public LevelEndScreens, public LevelButtons {
 public:
  static inline engine::Ref<HeadOnCarCrashTestGameController> Instance;
  engine::Ref<engine::GameObject> CarCamera, GameEndCam;
  engine::Ref<engine::GameObject> SlowMoButton;
  engine::Ref<engine::Text> CurrResult, Itog, roundEndText;
  engine::Ref<engine::GameObject> CarCanvas;
  engine::Ref<engine::GameObject> endCam;

  float crashSpeed() const { return crashSpeed_; }
  bool preCrashCalled() const { return preCrashCalled_; }

  void GameStart();
  void PreCrash();
  void ShowRoundStat();
  void StartPressed() override { GameStart(); }
  void Restart() override;
  void Back2Garage();
  void Quit2Garage() override { Back2Garage(); }
  void Quit2Menu() override;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "HeadOnCarCrashTestGameController"; }

 private:
  float DistanceToBot() const;
  engine::Routine CinCam();
  engine::Routine DelayedGameEnd();
  bool preCrashCalled_ = false;
  float crashSpeed_ = 0.f;
};
