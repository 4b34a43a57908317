#pragma once
// The package's chassis: marks the car's body object among its children. Parts that hang on the car
// (doors, hoods) find it and use the rigid body of its parent, the car body.
#include "engine/core/Component.h"

namespace engine {

class CarController;
class Rigidbody;

class CarChassis : public Component {
 public:
  CarController* car() const;
  // The car body the chassis belongs to.
  Rigidbody* carBody() const;
  std::string_view TypeName() const override { return "CarChassis"; }
};

}  // namespace engine
