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
#include "game/crashtests/ui/CarContainer.h"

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

class HeadOnCarCrashTestGameController : public engine::Component {
 public:
  engine::Ref<CarContainer> carContainer;
  static inline engine::Ref<HeadOnCarCrashTestGameController> Instance;
  engine::Ref<engine::GameObject> dashboard, control, CarCamera, GameEndCam, pauseBtn, roundEndPanel;
  engine::Ref<engine::GameObject> SlowMoButton, rateUsPanel;
  engine::Ref<engine::Text> CrashSpeedString, CarDeformString, ChanceToSurviveString;
  engine::Ref<engine::Text> CurrResult, Itog, roundEndText, bestResult;
  engine::Ref<engine::GameObject> distanceSlider, CarCanvas;
  std::shared_ptr<const engine::Sprite> emptyStar, fullStar;
  std::vector<engine::Ref<engine::Image>> Stars, EndStars;
  engine::Ref<engine::GameObject> endCam;

  float crashSpeed() const { return crashSpeed_; }
  bool preCrashCalled() const { return preCrashCalled_; }

  void GameStart();
  void PreCrash();
  void ShowRoundStat();
  void Restart();
  void Back2Garage();
  void Quit2Menu();

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "HeadOnCarCrashTestGameController"; }

 private:
  CarPhysicsController* PlayerCar() const;
  float DistanceToBot() const;
  engine::Routine CinCam();
  engine::Routine Countdown();
  engine::Routine DelayedGameEnd();
  engine::Routine DelayedAd();
  void Leave(std::optional<std::string> scene);
  bool preCrashCalled_ = false;
  float crashSpeed_ = 0.f;
};
