#pragma once
// What the car controller needs of the car's break-up manager; the break-up manager implements it.
#include "engine/core/math/Vector3.h"

class CarBreakUp {
 public:
  virtual ~CarBreakUp() = default;
  // A strong hit: `collisionVector` in the car's local axes, `magnitude` from the car's speed.
  virtual void DisassembleCar(const engine::Vector3& collisionVector, float magnitude) = 0;
};

