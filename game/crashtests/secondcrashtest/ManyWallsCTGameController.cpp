/*
 * Runs one drive into a row of walls, from countdown to result panel. Awake picks the car,
 * GameStart holds it for the countdown, and preWalltrigger then calls WallCollision, which slows
 * time and sets `triggered`; Update acts only after that. Once the car has nearly stopped,
 * DelayedEnd hands the view to the end camera, whose arrival calls ShowRoundStat through
 * SlideArrivalHooks. These steps and SlowMoOnOff write the same global time scale, so the last
 * write wins.
 */
#include "game/modes/carcontainer/CarContainer.h"
#include "game/crashtests/secondcrashtest/ManyWallsCTGameController.h"

#include <algorithm>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/CarCamera.h"
#include "engine/vehicle/CarCustomization.h"
#include "game/crashtests/ui/CameraSlides.h"
#include "game/crashtests/ui/CrashTestLevelController.h"
#include "game/crashtests/ui/CrashTestRules.h"
#include "game/crashtests/ui/GameEndPanel.h"

using engine::Debug;
using namespace crashtests;

void crashtests::SlideArrivalHooks::ManyWallsShowRoundStat() {
  if (ManyWallsCTGameController::Instance) ManyWallsCTGameController::Instance->ShowRoundStat();
}

void ManyWallsCTGameController::Awake() {
  engine::Time::SetTimeScale(1.f);
  Instance = this;
  SetActive(controls, false);
  std::string name = CarContainer::ChosenCarName();
  for (auto& c : cars) {
    // The first car with the chosen name is taken; with no match, `car` keeps what the scene set.
    if (!c || c->name() != name) continue;
    c->SetActive(true);
    if (auto* ctrl = c->GetComponent<CarPhysicsController>()) {
      car = ctrl;
      if (engine::CarCamera* cam = FindCarCamera()) cam->SetTarget(ctrl);
    }
    break;
  }
}

void ManyWallsCTGameController::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void ManyWallsCTGameController::Start() {
  SendAnalytics("ManyWallsCrashTest started");
  StartCoroutine(Intro());
  int best = ReadBestInt("WallsCrashed");
  // One star per third of the walls: 13 walls give a divisor of 4, so a best of 9 shows 2 stars
  // and 13 shows 3. With fewer than 3 walls the divisor is 0, hence the test below.
  int divisor = TotalWallsCount / 3;
  int n = divisor == 0 ? 0 : best / divisor;
  n = std::clamp(n, 0, static_cast<int>(Stars.size()));
  ShowBest(n, std::to_string(best) + " /" + std::to_string(TotalWallsCount) + " walls");
}

engine::Routine ManyWallsCTGameController::Intro() {
  co_await engine::WaitForSeconds{0.1f};
  if (engine::CarCamera* cam = FindCarCamera()) cam->ChangeCamera(engine::CarCamera::CameraMode::CINEMATIC);
  if (car) engine::CarCustomizer::LoadStats(car.get());
}

void ManyWallsCTGameController::GameStart() { StartCoroutine(Countdown()); }

// Unlike the others, this test shows its HUD and freezes the car only after the first 0.3 s.
engine::Routine ManyWallsCTGameController::Countdown() {
  co_await engine::WaitForSeconds{0.3f};
  Enter(CrashTestPhase::CountDown);
  if (car) SetKinematic(car->gameObject(), true);
  if (car) {
    if (auto* cfg = car->GetComponent<engine::CarCameraConfig>()) cfg->SetCameraSettings();
  }
  if (engine::CarCamera* cam = FindCarCamera()) cam->ChangeCamera(engine::CarCamera::CameraMode::TPS);
  co_await engine::WaitForSeconds{3.f};
  if (car) SetKinematic(car->gameObject(), false);
  Enter(CrashTestPhase::Drive);
}

void ManyWallsCTGameController::WallCollision() {
  if (engine::CarCamera* cam = FindCarCamera()) cam->TPSDistance = 15.f;
  engine::Time::SetTimeScale(0.3f);
  triggered = true;
  Enter(CrashTestPhase::Impact);
  Enter(CrashTestPhase::SlowMotion);
  if (CarCamera) {
    if (auto* cam = CarCamera->GetComponent<engine::CarCamera>()) {
      cam->TPSDistance = 6.f;
      cam->TPSHeight = 3.f;
    }
  }
  SetActive(SlowMoButton, true);
  crashSpeed = car ? car->speed : 0.f;
}

void ManyWallsCTGameController::Update() {
  if (!triggered || gameEnd || !car) return;
  // At 30 or more the time scale is left as it is, from 3 up to 30 it is set to 0.7 each frame,
  // and below 3 the end begins. `gameEnd` is set first so that the next frame does not start
  // DelayedEnd again.
  if (car->speed < 3.f) {
    gameEnd = true;
    StartCoroutine(DelayedEnd());
  } else if (car->speed < 30.f) {
    engine::Time::SetTimeScale(0.7f);
  }
}

void ManyWallsCTGameController::GameEnd() { StartCoroutine(DelayedEnd()); }

engine::Routine ManyWallsCTGameController::DelayedEnd() {
  co_await engine::WaitForSeconds{2.5f};
  SetActive(SlowMoButton, false);
  SetActive(CarCamera, false);
  SetActive(GameEndCam, true);
  engine::Time::SetTimeScale(1.f);
  if (GameEndCam) {
    if (auto* slide = GameEndCam->GetComponent<CameraSlide>()) slide->StartSlide();
  }
  Enter(CrashTestPhase::CameraSlide);
}

void ManyWallsCTGameController::ShowRoundStat() {
  // Broken walls are the children of FractureRoot, capped at the total (15 children with 13 walls
  // give 13), and replace what wallCounter added. The end camera calls this every frame after it
  // arrives, so `statsShown` lets the rest run once.
  int broken = FractureRoot ? static_cast<int>(FractureRoot->children().size()) : 0;
  CrashedWallsCount = std::min(TotalWallsCount, broken);
  if (statsShown) return;
  statsShown = true;
  SendAnalytics("ManyWallsCrashTest FINISHED");
  ShowRateUsLater(*this);
  // Stored before the panel is filled, so the best read back there already includes this run.
  StoreBestIfGreater("WallsCrashed", CrashedWallsCount);
  if (GameEndPanel* panel = GameEndPanel::Current()) {
    panel->SetStars(StarsFor(static_cast<float>(CrashedWallsCount), 4));
    panel->PrintCurrentAndBestResult(CrashedWallsCount, ReadBestInt("WallsCrashed"), 13, "walls");
  }
  ShowFigures(RoughFigures(crashSpeed));
  Enter(CrashTestPhase::EndPanel);
}

void ManyWallsCTGameController::Restart() { Leave(std::nullopt, CarCanvas.get()); }
void ManyWallsCTGameController::Back2Garage() { Leave(kGarageScene, CarCanvas.get()); }
void ManyWallsCTGameController::Quit2Menu() { Leave(kMenuScene, CarCanvas.get()); }

void preWalltrigger::OnTriggerEnter(engine::Collider*) {
  // A car with several colliders can enter several times; only the first entry starts the slow
  // motion.
  if (fired_) return;
  fired_ = true;
  Debug::Log("car entered the trigger");
  if (ManyWallsCTGameController::Instance) ManyWallsCTGameController::Instance->WallCollision();
}

void wallCounter::OnCollisionEnter(const engine::Collision&) {
  if (ManyWallsCTGameController::Instance) ++ManyWallsCTGameController::Instance->CrashedWallsCount;
}

void SlowMoOnOff::ToggleSlowMo() {
  // Any scale other than exactly 1 counts as slowed, so a press at the 0.7 set by Update goes to
  // 1.
  engine::Time::SetTimeScale(engine::Time::timeScale() == 1.f ? SlowedTime : 1.f);
}

void SlowMoOnOff::Refresh() {
  // Read from the time scale itself, so the label also follows changes made by the controller.
  if (OnOff) OnOff->SetText(engine::Time::timeScale() != 1.f ? "SlowMo: ON" : "SlowMo: OFF");
}
