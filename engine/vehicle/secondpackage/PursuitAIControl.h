#pragma once
// The second package's pursuit driver: drives at a target body to ram it, at full speed unless a
// limit is set.
#include "engine/core/Ref.h"
#include "engine/vehicle/secondpackage/AIDriver.h"

namespace engine::secondpackage {

class PursuitAIControl : public AIDriver {
 public:
  Ref<Transform> target;
  float maxSpeed = 1000.f;  // km/h

  std::string_view TypeName() const override { return "PursuitAIControl"; }

 protected:
  bool Target(Vector3& point, float& limit) override;
};

}  // namespace engine::secondpackage
