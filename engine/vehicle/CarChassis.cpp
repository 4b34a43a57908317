/*
 * Finds the controller and the rigid body of the car above a chassis.
 */
#include "engine/vehicle/CarChassis.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/CarController.h"

namespace engine {

CarController* CarChassis::car() const { return GetComponentInParent<CarController>(true); }

// With a parent, the search starts there, so a body on the chassis itself is skipped.
Rigidbody* CarChassis::carBody() const {
  Transform* parent = transform()->parent();
  return parent ? parent->gameObject()->GetComponentInParent<Rigidbody>(true) : GetComponentInParent<Rigidbody>(true);
}

}  // namespace engine
