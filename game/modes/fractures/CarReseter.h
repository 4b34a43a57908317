#pragma once
// Puts a placed car back to its start pose each time it is switched on, and from the second time on
// repairs its dents, broken-off parts and hit points.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

class CarHealth;
class DisassembleManager;
class VehicleDamageForRCC;

class CarReseter : public engine::Component {
 public:
  // Real seconds the car stands kinematic after the reset, so it settles on its pose.
  static constexpr float kSettleSeconds = 0.1f;

  bool isFirstTime = true;

  void Awake() override;
  void OnEnable() override;
  std::string_view TypeName() const override { return "CarReseter"; }

 private:
  engine::Routine Reset();
  void Repair();

  engine::Vector3 _position;
  engine::Quaternion _rotation;
  engine::Ref<VehicleDamageForRCC> _vehicleDamageForRcc;
  engine::Ref<DisassembleManager> _disassembleManager;
  engine::Ref<CarHealth> _carHealth;
  engine::Ref<engine::Rigidbody> _configurableJoint;
  engine::Ref<engine::Rigidbody> _rb;
};
