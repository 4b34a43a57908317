#include "game/crashtests/glasscrashtest/glassWallGameController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/vehicle/CarCamera.h"
#include "game/crashtests/ui/CrashTestLevelController.h"
#include "game/crashtests/ui/CrashTestRules.h"
#include "game/crashtests/ui/FracturesClear.h"
#include "game/crashtests/ui/GameEndPanel.h"

using namespace crashtests;

void glassWallGameController::Awake() {
  Instance = this;
  SetActive(roundEndPanel, false);
}

void glassWallGameController::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

CarPhysicsController* glassWallGameController::HeldCar() const {
  CarContainer* c = carContainer ? carContainer.get() : CarContainer::Instance.get();
  if (!c || !c->currCar) return nullptr;
  return c->currCar->GetComponent<CarPhysicsController>();
}

void glassWallGameController::Start() {
  SendAnalytics("GlassWallsCrashTest started");
  wallsCrashed = 0;
  if (engine::Time::timeScale() != 1.f) engine::Time::SetTimeScale(1.f);
  ResetStars(EndStars, emptyStar);
  ResetStars(Stars, emptyStar);
  int best = Whole(ReadBestFloat("JumpSpeed"));
  FillStars(Stars, StarsFor(static_cast<float>(best), 50), fullStar);
  if (startRecord) startRecord->SetText(std::to_string(best) + "/150 km/h");
}

void glassWallGameController::BeginCountDown() {
  SetActive(dashboard, true);
  SetActive(controls, true);
  if (CarPhysicsController* car = HeldCar()) SetKinematic(car->gameObject(), true);
  StartCoroutine(AfterCountdown());
}

engine::Routine glassWallGameController::AfterCountdown() {
  co_await engine::WaitForSeconds{0.3f};
  if (engine::CarCamera* cam = FindCarCamera()) cam->ChangeCamera(engine::CarCamera::CameraMode::TPS);
  co_await engine::WaitForSeconds{3.f};
  if (CarPhysicsController* car = HeldCar()) SetKinematic(car->gameObject(), false);
  SetActive(pauseBtn, true);
  SetActive(rangeSlider, true);
}

void glassWallGameController::Jump() {
  SetActive(controls, false);
  SetActive(dashboard, false);
  SetActive(rangeSlider, false);
  SetActive(pauseBtn, false);
  SetActive(MissionBack, false);
  CarPhysicsController* car = HeldCar();
  jumpSpeed = car ? car->speed : 0.f;
  StoreBestIfGreater("JumpSpeed", jumpSpeed);
}

void glassWallGameController::ShowRoundStat() {
  SendAnalytics("GlassWallsCrashTest FINISHED");
  StartCoroutine(DelayedAd());
  int a = Whole(jumpSpeed);
  if (GameEndPanel* panel = GameEndPanel::Current()) {
    panel->SetStars(StarsFor(static_cast<float>(a), 50));
    panel->PrintCurrentAndBestResult(a, Whole(ReadBestFloat("JumpSpeed")), 150, "km/h");
  }
  FakeStats stats = DrawFakeStats(jumpSpeed);
  Append(CrashSpeedString.get(), std::to_string(a) + "km/h");
  Append(CarDeformString.get(), GeneralFloat(stats.deformation) + "%");
  Append(ChanceToSurviveString.get(), GeneralFloat(stats.survival) + "%");
  ShowEndPanel(roundEndPanel.get());
  CountFinishedLevel();
}

engine::Routine glassWallGameController::DelayedAd() {
  co_await engine::WaitForSeconds{1.f};
  SetActive(rateUsPanel, true);
}

void glassWallGameController::WallCrash() {
  if (FracturesClear::Instance) FracturesClear::Instance->ClearFractures();
}

void glassWallGameController::Restart() { LoadLevel(std::nullopt); }
void glassWallGameController::Quit2Garage() { LoadLevel("garage 1"); }
void glassWallGameController::Quit2Menu() { LoadLevel("garage"); }

void trampolinetrigger::OnTriggerEnter(engine::Collider*) {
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
  StartCoroutine(EndRoutine());
}

engine::Routine trampolinetrigger::EndRoutine() {
  co_await engine::WaitForSeconds{5.f};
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
