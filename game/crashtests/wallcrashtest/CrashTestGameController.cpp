/*
 * Runs one wall crash from car setup to result panel. The controller's Start puts impactBehaviour
 * on the held car; that component's first trigger contact copies the car's speed to the
 * controller, and its first wall collision slows time, swaps cameras, throws the ragdoll and
 * starts the camera slide. ImpactStats then restores normal time, stores the best speed and hands
 * rounded figures to the interface half. The trigger contact has to come before ImpactStats, or
 * the figures come from whatever speed was held before, initially 0.
 */
#include "game/crashtests/wallcrashtest/CrashTestGameController.h"

#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/vehicle/CarCamera.h"
#include "game/crashtests/ui/CrashTestLevelController.h"
#include "game/crashtests/ui/CrashTestRules.h"
#include "game/crashtests/ui/GameEndPanel.h"
#include "game/vehicle/dummy/CarManeken.h"
#include "game/vehicle/dummy/EjectableManeken.h"

using engine::Debug;
using namespace crashtests;

void crashtests::SlideArrivalHooks::WallTestImpactStats() {
  if (CrashTestGameController::Instance) {
    CrashTestGameController::Instance->ImpactStats(0.f);
  }
}

void CrashTestGameController::OnDestroy() {
  // Another controller may have taken Instance in its own Awake by now; clearing it only when it
  // is this one keeps that entry intact.
  if (Instance.get() == this) Instance = nullptr;
}

void CrashTestGameController::Start() {
  SendAnalytics("WallCrashTest started");
  SetUpCars();
  if (engine::Time::timeScale() != 1.f) engine::Time::SetTimeScale(1.f);
}

void CrashTestGameController::SetUpCars() {
  CarPhysicsController* car = HeldCar();
  if (!car) return;
  auto* ib = car->gameObject()->AddComponent<impactBehaviour>();
  ib->CamFol = cameraFollow;
  ib->impactCamPivot = CamTransform;
  ib->GameController = this;
}

void CrashTestGameController::BeginCountDown() { CrashTestLevel::BeginCountDown(); }

void CrashTestGameController::ImpactStats(float dummyPosition) {
  if (statsDone_) return;
  statsDone_ = true;
  SendAnalytics("WallCrashTest FINISHED");
  // The best value is stored before ShowRoundStat reads it back, so a record run already counts as
  // the best on the panel.
  StoreBestIfGreater("CrashTestWallMaxSpeed", Whole(speed));
  // Undoes the 0.4 time scale set by EjectDriver.
  engine::Time::SetTimeScale(1.f);
  Debug::Log(GeneralFloat(dummyPosition) + " " + GeneralFloat(wallPos));
  dist_ = dummyPosition - wallPos;
  Debug::Log(GeneralFloat(speed));
  FakeStats stats = DrawFakeStats(speed);
  // Halves go to the even neighbour, as the panel's figures always have.
  auto even = [](float v) { return std::nearbyint(v); };
  if (CrashTestUIController::Instance) {
    CrashTestUIController::Instance->ShowRoundStat(even(speed), even(stats.deformation), even(dist_),
                                                   even(stats.survival));
  }
}

void CrashTestGameController::Restart() { Leave(std::nullopt); }
void CrashTestGameController::Quit2Garage() { Leave(kGarageScene); }
void CrashTestGameController::Quit2Menu() { Leave(kMenuScene); }

void CrashTestUIController::Awake() {
  Instance = this;
  SetActive(roundEndPanel, false);
}

void CrashTestUIController::Start() {
  int best = ReadBestInt("CrashTestWallMaxSpeed");
  // Integer division drops the remainder: a best of 140 logs 2.
  Debug::Log(std::to_string(best / 66));
  ShowBest(StarsFor(static_cast<float>(best), 66), std::to_string(best) + "/200 km/h");
}

void CrashTestUIController::ShowRoundStat(float speed, float deformation, float, float survival) {
  ShowRateUsLater(*this);
  int r = Whole(speed);
  if (GameEndPanel* panel = GameEndPanel::Current()) {
    panel->SetStars(StarsFor(static_cast<float>(r), 70));
    panel->PrintCurrentAndBestResult(r, ReadBestInt("CrashTestWallMaxSpeed"), 200, "km/h");
  }
  ShowFigures({std::to_string(r), std::to_string(Whole(deformation)), std::to_string(Whole(survival))});
  CrashTestLevel::EnterCurrent(CrashTestPhase::EndPanel);
}

void impactBehaviour::Start() {
  if (auto* seats = GetComponent<CarManeken>()) {
    driver = seats->Maneken;
    ejectedDriver = seats->EjectManeken;
  }
  // A controller found by tag replaces the reference SetUpCars assigned; if none is found, the
  // assigned one stays.
  if (engine::GameObject* gc = engine::GameObject::FindWithTag("GameController")) {
    if (auto* c = gc->GetComponent<CrashTestGameController>()) GameController = c;
  }
}

void impactBehaviour::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Space)) EjectDriver();
}

void impactBehaviour::OnTriggerEnter(engine::Collider*) {
  // The first contact uses up the check whichever collider it is, even when no controller or car
  // is there to take the speed.
  if (check_) return;
  check_ = true;
  auto* car = GetComponent<CarPhysicsController>();
  if (CrashTestGameController::Instance && car) CrashTestGameController::Instance->speed = car->speed;
}

void impactBehaviour::OnCollisionEnter(const engine::Collision& c) {
  // Contacts with anything not tagged "wall" leave the flag unset, so touching the ground first
  // does not use up the throw.
  if (firstCollision_ || !c.gameObject || !c.gameObject->CompareTag("wall")) return;
  firstCollision_ = true;
  EjectDriver();
}

void impactBehaviour::EjectDriver() {
  engine::Time::SetTimeScale(0.4f);
  CrashTestGameController* gc = GameController ? GameController.get() : CrashTestGameController::Instance.get();
  if (gc) {
    // The phases are entered in the order Impact, SlowMotion and, once the slide has been started
    // below, CameraSlide.
    gc->Enter(CrashTestPhase::Impact);
    gc->Enter(CrashTestPhase::SlowMotion);
  }
  if (auto* seats = GetComponent<CarManeken>()) SetActive(seats->Maneken, false);
  auto* car = GetComponent<CarPhysicsController>();
  Character* ragdoll = ejectedDriver.get();
  // A car without a dummy: the cameras take the car itself, so the run still ends.
  engine::Transform* focus = ragdoll && ragdoll->hips ? ragdoll->hips->transform() : transform();
  // The car's own dummy throw may have switched the car camera off already: look inactive ones up too.
  if (engine::CarCamera* cam = engine::FindObjectOfType<engine::CarCamera>(true)) {
    cam->ChangeCamera(engine::CarCamera::CameraMode::TOP);
    cam->gameObject()->SetActive(false);
    if (CamFol) {
      CamFol->gameObject()->SetActive(true);
      CamFol->target = focus;
    }
  }
  SetActive(driver, false);
  if (ragdoll) {
    float s = car ? car->speed : 0.f;
    engine::Vector3 f = maneken::ThrowDirection(transform());
    // The launch vector is the throw direction raised by 0.7, then scaled by speed and force_mult.
    // Direction (0, 0, 1) at speed 100 with force_mult 0.5 gives (0, 35, 50); without a car
    // controller the speed is 0 and so is the vector.
    maneken::Release(ragdoll, engine::Vector3{f.x, f.y + 0.7f, f.z} * s * force_mult, {0.f, 0.f, 5.f});
  }
  if (CamSlide::Instance) CamSlide::Instance->StartSlide(focus);
  if (gc) gc->Enter(CrashTestPhase::CameraSlide);
}
