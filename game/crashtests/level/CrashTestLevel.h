#pragma once
// The part every crash-test controller shares: the run's phase, the HUD groups that follow it, the
// player's car held by the level's car container, and the count-down. A level's controller derives from
// it; tests and the HUD read the phase instead of flags of their own.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/crashtests/level/CrashTestPhase.h"
#include "game/modes/carcontainer/CarContainer.h"

class CrashTestLevel : public engine::Component {
 public:
  engine::Ref<CarContainer> carContainer;  // the scene's container when empty
  engine::Ref<engine::GameObject> dashboard, controls, pauseBtn, rangeSlider;

  CrashTestLevel();

  CrashTestPhase phase() const { return phase_; }
  // Moves the run on and shows the HUD groups of the phase: the count-down shows the dashboard and
  // the controls, driving adds the pause button and the distance bar, the impact hides them all.
  void Enter(CrashTestPhase phase);

  // The phase of the level running now (the start screen when there is none) and its changes.
  static CrashTestPhase Current();
  static void EnterCurrent(CrashTestPhase phase);
  static engine::Event<CrashTestPhase>& changed();

  // The player's car: the container's car, unless a test holds its own.
  virtual CarPhysicsController* HeldCar() const;

 protected:
  // The start button's count-down: the car stands frozen, 0.3 s later the car camera goes behind it,
  // 3 s after that the car is released and the run drives; `released` runs then.
  void BeginCountDown(std::function<void()> released = {});

 private:
  engine::Routine CountDown(std::function<void()> released);
  static inline engine::Ref<CrashTestLevel> current_;
  CrashTestPhase phase_ = CrashTestPhase::StartScreen;
};
