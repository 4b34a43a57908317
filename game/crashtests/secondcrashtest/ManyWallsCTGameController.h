#pragma once
// The many-walls test: a row of breakable walls; the result is the number broken. A trigger before
// the first wall records the speed and slows the game; the run ends once the car has nearly stopped
// and the end camera has slid along the row.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/crashtests/level/CrashTestLevel.h"
#include "game/crashtests/level/LevelButtons.h"
#include "game/crashtests/level/LevelEndScreens.h"
#include "game/vehicle/CarPhysicsController.h"

// The HUD groups and end panel come from the shared level parts: `controls`, `rangeSlider` and
// `startRecord` are this test's control, distance slider and best-result label.
class ManyWallsCTGameController : public CrashTestLevel, public LevelEndScreens, public LevelButtons {
 public:
  static inline engine::Ref<ManyWallsCTGameController> Instance;
  engine::Ref<CarPhysicsController> car;
  bool triggered = false;
  bool gameEnd = false;
  engine::Ref<engine::GameObject> CarCamera, GameEndCam;
  engine::Ref<engine::GameObject> SlowMoButton;
  std::vector<engine::Ref<engine::GameObject>> cars;
  engine::Ref<engine::Transform> lastWall;
  engine::Ref<engine::Text> CurrResult, Itog, roundEndText;
  int CrashedWallsCount = 0;
  int TotalWallsCount = 13;
  bool statsShown = false;
  engine::Ref<engine::Transform> FractureRoot;
  engine::Ref<engine::GameObject> CarCanvas;
  float crashSpeed = 0.f;

  void GameStart();
  void GameEnd();
  void WallCollision();
  void ShowRoundStat();
  void StartPressed() override { GameStart(); }
  void Restart() override;
  void Back2Garage();
  void Quit2Garage() override { Back2Garage(); }
  void Quit2Menu() override;
  // This test holds its own car (the one of the stored model among `cars`, or the one set in the scene).
  CarPhysicsController* HeldCar() const override { return car.get(); }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "ManyWallsCTGameController"; }

 private:
  engine::Routine Intro();
  engine::Routine Countdown();
  engine::Routine DelayedEnd();

};

class preWalltrigger : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider* other) override;
  std::string_view TypeName() const override { return "preWalltrigger"; }

 private:
  bool fired_ = false;
};

class wallCounter : public engine::Component {
 public:
  void OnCollisionEnter(const engine::Collision& c) override;
  std::string_view TypeName() const override { return "wallCounter"; }
};

class SlowMoOnOff : public engine::Component {
 public:
  engine::Ref<engine::Text> OnOff;
  float SlowedTime = 0.3f;
  void ToggleSlowMo();
  void Start() override { Refresh(); }
  void Update() override { Refresh(); }
  std::string_view TypeName() const override { return "SlowMoOnOff"; }

 private:
  void Refresh();
};
