/*
 * Swings a body between two Euler poses in a frame-timed coroutine, and separately turns a
 * transform on request. The angles are blended axis by axis, so going from 0 to 350 sweeps the
 * whole 350 degrees and not the short 10.
 */
#include "game/modes/movers/TweenRotation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace TweenC {

void TweenRotation::Awake() {
  rb = GetComponent<Rigidbody>();
  if (!rb) return;
  rb->SetUseGravity(false);
  rb->SetIsKinematic(true);
}

Routine TweenRotation::Turn() {
  if (initialDelay > 0.f) co_await WaitForSeconds{initialDelay};
  if (!Loop) {
    if (isMoving) co_return;
    isMoving = true;
  }
  bool forward = true;
  for (;;) {
    if (Loop && (!enabled() || !gameObject()->activeInHierarchy())) co_return;
    Vector3 from = forward ? StartRotation : FinishRotation, to = forward ? FinishRotation : StartRotation;
    float counter = 0.f;
    while (counter < Duration) {
      co_await NextFrame{};
      counter += Time::deltaTime();
      float t = Duration > 0.f ? Mathf::Clamp01(counter / Duration) : 1.f;
      // Without a body the passes still run their time but turn nothing.
      if (rb) rb->MoveRotation(Quaternion::Euler(from + (to - from) * t));
    }
    if (!Loop) {
      isMoving = false;
      co_return;
    }
    co_await WaitForSeconds{DelayAtFinishPosition};
    forward = !forward;
  }
}

}  // namespace TweenC

// The factor right scales the rate: -1 reverses the turn and 0 stops it.
void RotateGameObj::RotateObj() { transform()->Rotate(m_EulerAngleVelocity * right * Time::deltaTime()); }

void RotateGameObj::RotateFromDrag(float v) { transform()->Rotate(Vector3::up, v); }
