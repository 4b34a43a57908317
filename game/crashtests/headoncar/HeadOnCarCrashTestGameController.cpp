/*
 * Runs the head-on test as a chain of steps. BotCarContainer readies the oncoming car with its
 * driver off, and GameStart switches that driver on when the countdown ends. Update watches the
 * gap between the cars until it calls PreCrash, whose coroutine leads to ShowRoundStat, where both
 * cars lose their drivers and the result is stored and shown. The bot car is reached through
 * BotCarContainer::Instance, which is checked for null at each use.
 */
#include "game/modes/carcontainer/CarContainer.h"
#include "game/crashtests/headoncar/HeadOnCarCrashTestGameController.h"

#include <limits>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/vehicle/CarCamera.h"
#include "engine/vehicle/CarCustomization.h"
#include "game/crashtests/ui/CameraSlides.h"
#include "game/crashtests/ui/CrashTestLevelController.h"
#include "game/crashtests/ui/CrashTestRules.h"
#include "game/crashtests/ui/GameEndPanel.h"

using engine::Debug;
using namespace crashtests;

// Null until Start has found a matching car, and also when that car has no AI component, so
// callers check the result.
engine::CarAIController* BotCarContainer::Driver() const {
  return currCar ? currCar->gameObject()->GetComponent<engine::CarAIController>() : nullptr;
}

void BotCarContainer::Start() {
  std::string name = CarContainer::ChosenCarName();
  for (auto& c : cars) {
    // Cars are matched by object name, which must equal the chosen car's name exactly. The first
    // match wins; with no match `currCar` stays as it was.
    if (!c || c->name() != name) continue;
    c->SetActive(true);
    currCar = c->transform();
    // The driver waits, switched off, until the countdown ends.
    if (auto* ai = c->GetComponent<engine::CarAIController>()) {
      ai->navigatorType = engine::CarAIController::AIType::ChaseTarget;
      if (CarContainer::Instance && CarContainer::Instance->currCar) {
        ai->targetChase = CarContainer::Instance->currCar->transform();
      }
      ai->SetEnabled(false);
    }
    return;
  }
}

void BotCarContainer::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void HeadOnCarCrashTestGameController::Awake() {
  // Undoes any time scale left over from before, so the run starts at normal speed.
  engine::Time::SetTimeScale(1.f);
  Instance = this;
}

void HeadOnCarCrashTestGameController::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

float HeadOnCarCrashTestGameController::DistanceToBot() const {
  CarPhysicsController* car = HeldCar();
  if (!car || !BotCarContainer::Instance || !BotCarContainer::Instance->currCar) {
    // Infinity stands for "no pair of cars to measure": it fails the 35 m test in Update and keeps
    // FixedUpdate from logging, so neither needs a null check of its own.
    return std::numeric_limits<float>::infinity();
  }
  return engine::Vector3::Distance(BotCarContainer::Instance->currCar->position(), car->transform()->position());
}

void HeadOnCarCrashTestGameController::Start() {
  SetActive(controls, false);
  StartCoroutine(CinCam());
  int best = Whole(ReadBestFloat("HeadOnCarCrashSpeed"));
  ShowBest(StarsFor(static_cast<float>(best), 50), std::to_string(best) + "/150 km/h");
}

engine::Routine HeadOnCarCrashTestGameController::CinCam() {
  co_await engine::WaitForSeconds{0.1f};
  if (engine::CarCamera* cam = FindCarCamera()) cam->ChangeCamera(engine::CarCamera::CameraMode::CINEMATIC);
  if (CarPhysicsController* car = HeldCar()) engine::CarCustomizer::LoadStats(car);
}

void HeadOnCarCrashTestGameController::GameStart() {
  // The oncoming car drives once the player's car is released.
  BeginCountDown([] {
    if (BotCarContainer::Instance) {
      if (auto* ai = BotCarContainer::Instance->Driver()) ai->SetEnabled(true);
    }
  });
}

void HeadOnCarCrashTestGameController::FixedUpdate() {
  float d = DistanceToBot();
  if (d != std::numeric_limits<float>::infinity()) Debug::Log("Distance: " + GeneralFloat(d));
}

void HeadOnCarCrashTestGameController::Update() {
  // The flag is set before the call and never cleared here, so PreCrash runs once. Without it,
  // each further frame under 35 m would take the speed again and start another DelayedGameEnd.
  if (!preCrashCalled_ && DistanceToBot() < 35.f) {
    preCrashCalled_ = true;
    PreCrash();
  }
}

void HeadOnCarCrashTestGameController::PreCrash() {
  Enter(CrashTestPhase::Impact);
  CarPhysicsController* car = HeldCar();
  // Taken as the cars close in, before contact, so the impact itself cannot lower the result.
  crashSpeed_ = car ? car->speed : 0.f;
  if (engine::CarCamera* cam = FindCarCamera()) cam->gameObject()->SetActive(false);
  SetActive(endCam, true);
  if (endCam && car) {
    engine::Vector3 p = endCam->transform()->position();
    // Only z follows the car: with the car at z = 100 the camera goes to z = 125, while x and y
    // keep their scene placement.
    endCam->transform()->SetPosition({p.x, p.y, car->transform()->position().z + 25.f});
    if (auto* slide = endCam->GetComponent<CameraSlide>()) {
      // The slide goes to the oncoming car first; ShowRoundStat later starts it again towards the
      // player's car.
      slide->StartSlide(BotCarContainer::Instance ? BotCarContainer::Instance->currCar.get() : nullptr);
    }
    if (auto* follow = endCam->GetComponent<CameraFollow>()) follow->target = car->transform();
  }
  engine::Time::SetTimeScale(0.1f);
  Enter(CrashTestPhase::SlowMotion);
  StartCoroutine(DelayedGameEnd());
}

engine::Routine HeadOnCarCrashTestGameController::DelayedGameEnd() {
  // Has to be real time: at the 0.1 scale, 10 s here cover about 1 s of game time, while a scaled
  // wait of 10 s would keep the player waiting 100 s.
  co_await engine::WaitForSecondsRealtime{10.f};
  ShowRoundStat();
}

void HeadOnCarCrashTestGameController::ShowRoundStat() {
  engine::Time::SetTimeScale(1.f);
  CarPhysicsController* car = HeldCar();
  if (endCam && car) {
    if (auto* slide = endCam->GetComponent<CameraSlide>()) slide->StartSlide(car->transform());
  }
  if (car) car->canControl = false;
  if (BotCarContainer::Instance) {
    if (auto* ai = BotCarContainer::Instance->Driver()) ai->SetEnabled(false);
  }
  SendAnalytics("HeadOnCarCrashTest FINISHED");
  ShowRateUsLater(*this, true);
  int c = Whole(crashSpeed_);
  int stars = StarsFor(static_cast<float>(c), 50);
  // Must come before the panel reads the best below, or a record run would be shown beside the old
  // best.
  StoreBestIfGreater("HeadOnCarCrashSpeed", crashSpeed_);
  if (GameEndPanel* panel = GameEndPanel::Current()) {
    panel->SetStars(stars);
    panel->PrintCurrentAndBestResult(c, Whole(ReadBestFloat("HeadOnCarCrashSpeed")), 150, "km/h");
  }
  ShowFigures(RoughFigures(crashSpeed_));
  Enter(CrashTestPhase::EndPanel);
}

void HeadOnCarCrashTestGameController::Restart() { Leave(std::nullopt, CarCanvas.get()); }
void HeadOnCarCrashTestGameController::Back2Garage() { Leave(kGarageScene, CarCanvas.get()); }
void HeadOnCarCrashTestGameController::Quit2Menu() { Leave(kMenuScene, CarCanvas.get()); }
