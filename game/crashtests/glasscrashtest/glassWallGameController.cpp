/*
 * Runs the glass-walls level from its jump to its end panel. The trigger calls Jump, which takes
 * the car's speed and stores it if it is a new best, then swaps cameras and slows time. Its
 * coroutine later restores time and calls ShowRoundStat, which turns the saved speed into stars
 * and figures. Glass pieces report their collisions to the same controller through Instance.
 */
#include "game/crashtests/glasscrashtest/glassWallGameController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/vehicle/CarCamera.h"
#include "game/crashtests/ui/CrashTestLevelController.h"
#include "game/crashtests/ui/CrashTestRules.h"
#include "game/modes/fractures/FracturesClear.h"
#include "game/crashtests/ui/GameEndPanel.h"

using namespace crashtests;

void glassWallGameController::Awake() {
  Instance = this;
  SetActive(roundEndPanel, false);
}

void glassWallGameController::OnDestroy() {
  // Clears the static only while it still points here, so a controller that has taken over in the
  // meantime stays reachable.
  if (Instance.get() == this) Instance = nullptr;
}

void glassWallGameController::Start() {
  SendAnalytics("GlassWallsCrashTest started");
  wallsCrashed = 0;
  if (engine::Time::timeScale() != 1.f) engine::Time::SetTimeScale(1.f);
  int best = Whole(ReadBestFloat("JumpSpeed"));
  ShowBest(StarsFor(static_cast<float>(best), 50), std::to_string(best) + "/150 km/h");
}

void glassWallGameController::BeginCountDown() { CrashTestLevel::BeginCountDown(); }

void glassWallGameController::Jump() {
  Enter(CrashTestPhase::Impact);
  SetActive(MissionBack, false);
  CarPhysicsController* car = HeldCar();
  jumpSpeed = car ? car->speed : 0.f;
  // Stored at the jump, before ShowRoundStat reads the best back, so a record run shows its own
  // speed as the best.
  StoreBestIfGreater("JumpSpeed", jumpSpeed);
}

void glassWallGameController::ShowRoundStat() {
  SendAnalytics("GlassWallsCrashTest FINISHED");
  ShowRateUsLater(*this);
  int a = Whole(jumpSpeed);
  if (GameEndPanel* panel = GameEndPanel::Current()) {
    panel->SetStars(StarsFor(static_cast<float>(a), 50));
    panel->PrintCurrentAndBestResult(a, Whole(ReadBestFloat("JumpSpeed")), 150, "km/h");
  }
  ShowFigures(RoughFigures(jumpSpeed));
  Enter(CrashTestPhase::EndPanel);
}

void glassWallGameController::WallCrash() {
  if (FracturesClear::Instance) FracturesClear::Instance->ClearFractures();
}

void glassWallGameController::Restart() { Leave(std::nullopt); }
void glassWallGameController::Quit2Garage() { Leave(kGarageScene); }
void glassWallGameController::Quit2Menu() { Leave(kMenuScene); }

void trampolinetrigger::OnTriggerEnter(engine::Collider*) {
  // Later contacts are ignored; without this, another collider entering would take the speed again
  // and start a second EndRoutine.
  if (fired_) return;
  fired_ = true;
  glassWallGameController* gc = glassWallGameController::Instance.get();
  if (gc) gc->Jump();
  engine::CarCamera* cam = FindCarCamera();
  if (!cam) return;
  engine::Transform* target = cam->playerCar ? cam->playerCar->transform() : nullptr;
  if (CamFol) CamFol->target = target;
  cam->gameObject()->SetActive(false);
  if (CamFol) CamFol->gameObject()->SetActive(true);
  if (CamSlide::Instance) CamSlide::Instance->StartSlide(target);
  engine::Time::SetTimeScale(0.4f);
  CrashTestLevel::EnterCurrent(CrashTestPhase::SlowMotion);
  CrashTestLevel::EnterCurrent(CrashTestPhase::CameraSlide);
  StartCoroutine(EndRoutine());
}

engine::Routine trampolinetrigger::EndRoutine() {
  // Counted in game time: at the 0.4 scale set above, 5 s last 5 / 0.4 = 12.5 s on the player's
  // clock.
  co_await engine::WaitForSeconds{5.f};
  // Restored before the controller is checked, so the slow motion ends even when the controller is
  // gone.
  engine::Time::SetTimeScale(1.f);
  glassWallGameController* gc = glassWallGameController::Instance.get();
  if (!gc) co_return;
  gc->ShowRoundStat();
  if (CarPhysicsController* car = gc->HeldCar()) car->canControl = false;
}

void glassesCounter::OnCollisionEnter(const engine::Collision&) {
  engine::Debug::Log(gameObject()->name() + "Destroyed");
  if (glassWallGameController::Instance) glassWallGameController::Instance->WallCrash();
}
