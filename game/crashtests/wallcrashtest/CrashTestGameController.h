#pragma once
// The wall crash test: a speed gate, then the wall; the dummy's throw and the end camera's arrival
// end the run. The controller keeps the run, its interface half fills the screens, and
// impactBehaviour on the car measures the speed and throws the dummy out.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/crashtests/level/CrashTestLevel.h"
#include "game/crashtests/level/LevelButtons.h"
#include "game/crashtests/level/LevelEndScreens.h"
#include "game/crashtests/ui/CameraSlides.h"
#include "game/modes/carcontainer/CarContainer.h"
#include "game/vehicle/dummy/Character.h"

class CrashTestGameController : public CrashTestLevel, public LevelButtons {
 public:
  static inline engine::Ref<CrashTestGameController> Instance;
  float speed = 0.f;
  float wallPos = 0.f;
  engine::Ref<engine::Transform> CamTransform;
  engine::Ref<CameraFollow> cameraFollow;

  void BeginCountDown();
  // Only the first call of a level counts.
  void ImpactStats(float dummyPosition);
  void StartPressed() override { BeginCountDown(); }
  void Restart() override;
  void Quit2Garage() override;
  void Quit2Menu() override;

  void Awake() override { Instance = this; }
  void Start() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "CrashTestGameController"; }

 private:
  void SetUpCars();
  float dist_ = 0.f;
  bool statsDone_ = false;
};

class CrashTestUIController : public engine::Component, public LevelEndScreens {
 public:
  static inline engine::Ref<CrashTestUIController> Instance;
  engine::Ref<engine::Text> roundEndText, Itog, CurrResult;

  void ShowRoundStat(float speed, float deformation, float flightDistance, float survival);

  void Awake() override;
  void Start() override;
  std::string_view TypeName() const override { return "CrashTestUIController"; }

};

// Put on the player's car at start: the speed gate, the first wall contact and the dummy's throw.
class impactBehaviour : public engine::Component {
 public:
  engine::Ref<engine::GameObject> driver;
  engine::Ref<Character> ejectedDriver;
  float force_mult = 0.5f;
  engine::Ref<engine::Transform> impactCamPivot;
  engine::Ref<CrashTestGameController> GameController;
  engine::Ref<CameraFollow> CamFol;

  void EjectDriver();
  bool ejected() const { return firstCollision_; }

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& c) override;
  void OnTriggerEnter(engine::Collider* other) override;
  std::string_view TypeName() const override { return "impactBehaviour"; }

 private:
  bool firstCollision_ = false;
  bool check_ = false;
};
