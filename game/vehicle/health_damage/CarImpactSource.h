#pragma once
// The impact members of a car's controller that the damage code reads: the averaged impact of the
// last physics steps, raised as an event, and the other car of the last collision. The car's
// controller implements this next to the package controller it derives from.
#include "engine/core/Event.h"
#include "engine/core/math/Math.h"

namespace engine {
class CarController;
class Rigidbody;
class Transform;
}  // namespace engine

class CarImpactSource {
 public:
  virtual ~CarImpactSource() = default;
  // onImpact: raised inside the physics step; while it runs the two sums hold means.
  virtual engine::Event<>& ImpactEvent() = 0;
  // m_sumImpactVelocity: mean car-local relative velocity of the impacts since the last event.
  virtual engine::Vector3 SumImpactVelocity() const = 0;
  // m_sumImpactPosition: mean car-local contact point.
  virtual engine::Vector3 SumImpactPosition() const = 0;
  // otherCarImpact: the car of the last collision entry, if it was a car.
  virtual engine::CarController* OtherCarImpact() const = 0;
};
