#pragma once
// Base of the movers that go back and forth between two positions: looping, with a pause at each end,
// or one pass from start to finish. Subclasses say where a position goes and how a step is timed.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Math.h"

class PingPongMover : public engine::Component {
 public:
  engine::Vector3 StartPosition, FinishPosition;
  float Duration = 1.f;
  bool Loop = true;
  float DelayAtFinishPosition = 1.f;
  bool isMoving = false;

  void Start() override;

 protected:
  virtual void Apply(const engine::Vector3& p) = 0;
  // Looping passes step with the fixed step (bodies) instead of the frame.
  virtual bool LoopsOnFixedStep() const { return false; }

 private:
  engine::Routine Move();
};

namespace TweenC {
// Moves its transform's world position.
class TweenPosition : public PingPongMover {
 public:
  std::string_view TypeName() const override { return "TweenPosition"; }

 protected:
  void Apply(const engine::Vector3& p) override;
};
}  // namespace TweenC

// Moves its transform around where it stands: from + PosDelta to − PosDelta.
class MovePosition : public PingPongMover {
 public:
  engine::Vector3 PosDelta;
  void Start() override;
  std::string_view TypeName() const override { return "MovePosition"; }

 protected:
  void Apply(const engine::Vector3& p) override;
};
