/*
 * Declares the level's controller and the two physics components that report to it. Both reach it
 * through the static Instance, so neither needs a reference set in the scene. The car's speed is
 * the one result that travels: it is held in `jumpSpeed` from the jump until the end panel shows
 * it.
 */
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
#include "game/crashtests/level/CrashTestLevel.h"
#include "game/crashtests/level/LevelButtons.h"
#include "game/crashtests/level/LevelEndScreens.h"
#include "game/crashtests/ui/CameraSlides.h"
#include "game/modes/carcontainer/CarContainer.h"

class glassWallGameController : public CrashTestLevel, public LevelEndScreens, public LevelButtons {
 public:
  // Set in Awake and emptied in OnDestroy, so users outside the class must check it first.
  static inline engine::Ref<glassWallGameController> Instance;
  int wallsCrashed = 0;
  engine::Ref<engine::GameObject> MissionBack;
  engine::Ref<engine::Text> roundEndText, Itog, Mission, CurrResult;
  // Stays 0 when no car is held at the jump.
  float jumpSpeed = 0.f;

  void BeginCountDown();
  void Jump();
  void ShowRoundStat();
  void WallCrash();
  void StartPressed() override { BeginCountDown(); }
  void Restart() override;
  void Quit2Garage() override;
  void Quit2Menu() override;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "glassWallGameController"; }

};

// Reacts to the first collider that enters, whichever it is, since the argument is not looked at.
class trampolinetrigger : public engine::Component {
 public:
  engine::Ref<CameraFollow> CamFol;
  void OnTriggerEnter(engine::Collider* other) override;
  std::string_view TypeName() const override { return "trampolinetrigger"; }

 private:
  engine::Routine EndRoutine();
  bool fired_ = false;
};

// Reports each collision of its object, whatever hit it.
class glassesCounter : public engine::Component {
 public:
  void OnCollisionEnter(const engine::Collision& c) override;
  std::string_view TypeName() const override { return "glassesCounter"; }
};
