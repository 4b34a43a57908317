#pragma once
// The glass-walls test: past glass walls to a jump, whose trigger measures the speed; the end panel
// follows 5 s of game time later.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/crashtests/ui/CameraSlides.h"
#include "game/crashtests/ui/CarContainer.h"

class glassWallGameController : public engine::Component {
 public:
  engine::Ref<CarContainer> carContainer;
  static inline engine::Ref<glassWallGameController> Instance;
  int wallsCrashed = 0;
  std::shared_ptr<const engine::Sprite> emptyStar, fullStar;
  std::vector<engine::Ref<engine::Image>> Stars, EndStars;
  engine::Ref<engine::GameObject> dashboard, controls, pauseBtn, rangeSlider, MissionBack;
  engine::Ref<engine::GameObject> roundEndPanel, rateUsPanel;
  engine::Ref<engine::Text> roundEndText, Itog, Mission, CurrResult, startRecord;
  float jumpSpeed = 0.f;
  engine::Ref<engine::Text> CrashSpeedString, CarDeformString, ChanceToSurviveString;

  void BeginCountDown();
  void Jump();
  void ShowRoundStat();
  void WallCrash();
  void Restart();
  void Quit2Garage();
  void Quit2Menu();
  CarPhysicsController* HeldCar() const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "glassWallGameController"; }

 private:
  engine::Routine AfterCountdown();
  engine::Routine DelayedAd();
};

class trampolinetrigger : public engine::Component {
 public:
  engine::Ref<CameraFollow> CamFol;
  void OnTriggerEnter(engine::Collider* other) override;
  std::string_view TypeName() const override { return "trampolinetrigger"; }

 private:
  engine::Routine EndRoutine();
  bool fired_ = false;
};

class glassesCounter : public engine::Component {
 public:
  void OnCollisionEnter(const engine::Collision& c) override;
  std::string_view TypeName() const override { return "glassesCounter"; }
};
