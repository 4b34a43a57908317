#pragma once
// Dents a placed car before play: half a second after each switch-on it applies the listed impacts and
// then a number of random ones, one per frame, removes the listed components, switches an object on
// and removes itself (so a car is pre-damaged once).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector3.h"

class VehicleDamageForRCC;

class CarDeformer : public engine::Component {
 public:
  struct DeformInfo {
    engine::Vector3 impactVelocity;
    float speed = 0.f;
    engine::Vector3 contactPoint;  // in car space
  };
  static constexpr float kStartDelay = 0.5f;

  engine::Ref<VehicleDamageForRCC> vehicleDamageForRcc;
  std::vector<DeformInfo> deformInfos;
  std::vector<engine::Ref<engine::Component>> componentsToDestroy;
  engine::Ref<engine::GameObject> objectToEnable;
  float minSpeed = 0.f, maxSped = 0.f;
  float minVelocityMagnitude = 0.f, maxVelocityMagnitude = 0.f;
  float minContactPointMagnitude = 0.f, maxContactPointMagnitude = 0.f;
  int destructionCount = 0;

  void OnEnable() override;
  std::string_view TypeName() const override { return "CarDeformer"; }

 private:
  engine::Routine PreDamage();
};
