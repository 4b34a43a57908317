/*
 * Keeps the phase of a crash-test run and switches the HUD groups with it. The static calls reach
 * the run through current_, which the constructor points at the newest level. BeginCountDown
 * freezes the car and starts the CountDown routine, which frees it and enters the drive phase.
 */
#include "game/crashtests/level/CrashTestLevel.h"

#include "engine/vehicle/CarCamera.h"
#include "game/crashtests/level/LevelButtons.h"
#include "game/crashtests/ui/CrashTestLevelController.h"

using namespace crashtests;

std::string_view PhaseName(CrashTestPhase phase) {
  switch (phase) {
    case CrashTestPhase::StartScreen: return "start screen";
    case CrashTestPhase::CountDown: return "count-down";
    case CrashTestPhase::Drive: return "drive";
    case CrashTestPhase::Impact: return "impact";
    case CrashTestPhase::SlowMotion: return "slow motion";
    case CrashTestPhase::CameraSlide: return "camera slide";
    case CrashTestPhase::EndPanel: return "end panel";
  }
  return "?";
}

CrashTestLevel::CrashTestLevel() { current_ = this; }

engine::Event<CrashTestPhase>& CrashTestLevel::changed() {
  static engine::Event<CrashTestPhase> e;
  return e;
}

CrashTestPhase CrashTestLevel::Current() { return current_ ? current_->phase_ : CrashTestPhase::StartScreen; }

void CrashTestLevel::EnterCurrent(CrashTestPhase phase) {
  if (CrashTestLevel* level = current_.get()) level->Enter(phase);
}

void CrashTestLevel::Enter(CrashTestPhase phase) {
  switch (phase) {
    case CrashTestPhase::CountDown:
      SetActive(dashboard, true);
      SetActive(controls, true);
      break;
    case CrashTestPhase::Drive:
      SetActive(pauseBtn, true);
      SetActive(rangeSlider, true);
      break;
    case CrashTestPhase::Impact:
      for (auto* group : {&controls, &dashboard, &rangeSlider, &pauseBtn}) SetActive(*group, false);
      break;
    default: break;
  }
  // The groups are switched before this check, so entering the phase already held sets them again
  // but raises no event. phase_ is stored before the event, so listeners that ask Current() get
  // the new phase.
  if (phase_ == phase) return;
  phase_ = phase;
  changed()(phase);
}

CarPhysicsController* CrashTestLevel::HeldCar() const {
  CarContainer* c = carContainer ? carContainer.get() : CarContainer::Instance.get();
  if (!c || !c->currCar) return nullptr;
  return c->currCar->GetComponent<CarPhysicsController>();
}

void CrashTestLevel::BeginCountDown(std::function<void()> released) {
  Enter(CrashTestPhase::CountDown);
  if (CarPhysicsController* car = HeldCar()) SetKinematic(car->gameObject(), true);
  StartCoroutine(CountDown(std::move(released)));
}

// The callback is taken by value, so it lives in the routine across both waits. The car is looked
// up again after them and freed 0.3 + 3 = 3.3 s after the start; the callback runs last and finds
// the drive phase already set.
engine::Routine CrashTestLevel::CountDown(std::function<void()> released) {
  co_await engine::WaitForSeconds{0.3f};
  if (engine::CarCamera* cam = FindCarCamera()) cam->ChangeCamera(engine::CarCamera::CameraMode::TPS);
  co_await engine::WaitForSeconds{3.f};
  if (CarPhysicsController* car = HeldCar()) SetKinematic(car->gameObject(), false);
  Enter(CrashTestPhase::Drive);
  if (released) released();
}
