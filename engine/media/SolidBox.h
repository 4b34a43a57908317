#pragma once
// A part of an object that shows as a solid box where the object has no mesh: walls and ramps built
// from box colliders are seen without the drawing layer knowing about physics.
#include "engine/core/math/Math.h"

namespace engine {

class SolidBox {
 public:
  virtual ~SolidBox() = default;
  // False while the part is off or only senses (a trigger).
  virtual bool ShowsSolid() const = 0;
  // The box in the object's local frame.
  virtual Vector3 SolidCenter() const = 0;
  virtual Vector3 SolidSize() const = 0;
};

}  // namespace engine
