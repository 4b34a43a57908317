#pragma once
// Turns a kinematic body back and forth between two Euler poses (degrees), after an initial delay;
// a looping tween ends for good once it finds itself switched off between passes.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody.h"

namespace TweenC {

class TweenRotation : public engine::Component {
 public:
  engine::Vector3 StartRotation, FinishRotation;
  float Duration = 1.f;
  bool Loop = true;
  float DelayAtFinishPosition = 1.f;
  float initialDelay = 1.f;
  engine::Ref<engine::Rigidbody> rb;
  bool isMoving = false;

  void Awake() override;
  void Start() override { StartCoroutine(Turn()); }
  std::string_view TypeName() const override { return "TweenRotation"; }

 private:
  engine::Routine Turn();
};

}  // namespace TweenC

// Turns its transform by its velocity when asked (bound from outside), or by a drag.
class RotateGameObj : public engine::Component {
 public:
  engine::Vector3 m_EulerAngleVelocity;
  bool isActive = true;
  float right = 1.f;
  void RotateObj();
  void RotateFromDrag(float v);
  std::string_view TypeName() const override { return "RotateGameObj"; }
};
