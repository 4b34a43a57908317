/*
 * Blends a position between two ends in a coroutine and hands each step to the subclass's Apply.
 * Start launches it, so a subclass that computes its ends must do so before calling the base
 * Start.
 */
#include "game/modes/movers/PingPongMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace engine;

void PingPongMover::Start() { StartCoroutine(Move()); }

Routine PingPongMover::Move() {
  if (!Loop) {
    // A single pass already under way is not joined by a second one.
    if (isMoving) co_return;
    isMoving = true;
  }
  bool forward = true;
  for (;;) {
    Vector3 from = forward ? StartPosition : FinishPosition, to = forward ? FinishPosition : StartPosition;
    const bool fixed = Loop && LoopsOnFixedStep();
    float counter = 0.f;
    while (counter < Duration) {
      if (fixed) {
        co_await WaitForFixedUpdate{};
        counter += Time::fixedDeltaTime();
      } else {
        co_await NextFrame{};
        counter += Time::deltaTime();
      }
      // The clamp ends a pass exactly on its target: 1.05 s of a 1 s pass gives 1.
      Apply(from + (to - from) * (Duration > 0.f ? Mathf::Clamp01(counter / Duration) : 1.f));
    }
    if (!Loop) {
      isMoving = false;
      co_return;
    }
    co_await WaitForSeconds{DelayAtFinishPosition};
    forward = !forward;
  }
}

namespace TweenC {
void TweenPosition::Apply(const Vector3& p) { transform()->SetPosition(p); }
}  // namespace TweenC

void MovePosition::Start() {
  Vector3 here = transform()->position();
  // Standing at 10 with a PosDelta of 2, it travels from 12 to 8.
  StartPosition = here + PosDelta;
  FinishPosition = here - PosDelta;
  PingPongMover::Start();
}

void MovePosition::Apply(const Vector3& p) { transform()->SetPosition(p); }
