/*
 * Decides when a level ends and then shows the result. Entering the zone starts slow motion and a
 * timer; after that a slow car, the timer or the dummy's landing can each end the level. These
 * paths share gameEnd, which lets only the first of them start EndDisplay(). Waits use real time,
 * so slow motion does not stretch them.
 */
#include "game/crashtests/ui/FinishTrigger.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/modes/carcontainer/CarContainer.h"
#include "game/crashtests/ui/CrashTestLevelController.h"
#include "game/crashtests/ui/FinishFollowingCamera.h"
#include "game/crashtests/ui/LevelCanvasController.h"
#include "game/crashtests/ui/PopupManager.h"
#include "game/vehicle/dummy/DummyEvents.h"
#include "game/vehicle/health_damage/CarHealth.h"

using engine::Debug;

void FinishTrigger::Awake() {
  Instance = this;
  DummyEvents::thrown().Add(this, [this](engine::Transform* hips) {
    // A trigger that a newer one has replaced as Instance ignores the dummy events.
    if (Instance.get() != this || !_slidingCamera) return;
    _slidingCamera->gameObject()->SetActive(true);
    if (hips) _slidingCamera->StartFollow(hips);
  });
  DummyEvents::landed().Add(this, [this] {
    if (Instance.get() != this) return;
    if (_slidingCamera) _slidingCamera->StopFollow();
    // The short timer plus the wait in EndDisplay() brings the result about 2.1 real seconds after
    // landing.
    EndTimer(0.1f);
  });
}

void FinishTrigger::Start() {
  if (SlidingCamera) {
    _slidingCamera = SlidingCamera->GetComponent<FinishFollowingCamera>();
    SlidingCamera->SetActive(false);
  }
  triggered = false;
  gameEnd = false;
  if (CarContainer::Instance && CarContainer::Instance->currCar) {
    car = CarContainer::Instance->currCar->GetComponent<CarPhysicsController>();
  }
  carCamera = crashtests::FindCarCamera();
  if (auto* canvas = engine::FindObjectOfType<LevelCanvasController>()) _wrongWaySign = canvas->WrongWaySign;
  _checkForWrongWay = true;
  // Starts one unit behind the car, so the first check counts as forward: at x = 100 the stored
  // value is 101, and 100 > 101 is false.
  if (car) car_previous_Xpos = car->transform()->position().x + 1.f;
}

void FinishTrigger::FixedUpdate() {
  if (!_checkForWrongWay || !car || !car->engineRunning) return;
  float x = car->transform()->position().x;
  // The levels run toward decreasing x.
  if (_wrongWaySign) _wrongWaySign->SetActive(x > car_previous_Xpos);
  car_previous_Xpos = x;
}

void FinishTrigger::OnTriggerEnter(engine::Collider*) {
  triggered = true;
  if (!DoNotChangeCamera && carCamera) carCamera->ChangeCamera(engine::CarCamera::CameraMode::TOP);
  engine::Time::SetTimeScale(0.4f);
  LevelCanvasController::PlayerEnteredTrigger();
  if (car) {
    if (auto* health = car->GetComponent<CarHealth>()) health->EnableWreck = false;
  }
  EndTimer(AutoEndTimer);
}

void FinishTrigger::Update() {
  // ManekenEnd turns off only the endings by speed; the timers still run.
  if (ManekenEnd || gameEnd || !triggered || !car) return;
  // At 30 or more the 0.4 from entry stays, at 20 time runs at 0.7, and below 3 it returns to
  // normal and the level ends.
  if (car->speed < 3.f) {
    // Set before the coroutine starts, so neither the next frame nor a pending timer can start a
    // second one.
    gameEnd = true;
    engine::Time::SetTimeScale(1.f);
    StartCoroutine(EndDisplay());
  } else if (car->speed < 30.f) {
    engine::Time::SetTimeScale(0.7f);
  }
}

void FinishTrigger::EndTimer(float delay) {
  _checkForWrongWay = false;
  StartCoroutine(EndTimerRoutine(delay));
}

engine::Routine FinishTrigger::EndTimerRoutine(float delay) {
  co_await engine::WaitForSecondsRealtime{delay};
  // Several timers may be waiting, such as those of entry and landing; the later ones stop here.
  if (gameEnd) co_return;
  gameEnd = true;
  StartCoroutine(EndDisplay());
}

engine::Routine FinishTrigger::EndDisplay() {
  co_await engine::WaitForSecondsRealtime{2.f};
  if (_slidingCamera) _slidingCamera->StopFollow();
  // An ending by timer gets here with slow motion still on, so normal speed is restored before the
  // result shows.
  engine::Time::SetTimeScale(1.f);
  if (PopupManager::Instance && PopupManager::Instance->gameOverPopup) PopupManager::Instance->gameOverPopup->ShowResult(true);
}
