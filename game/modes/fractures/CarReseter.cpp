#include "game/modes/fractures/CarReseter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/vehicle/disassemblecars/DisassembleManager.h"
#include "game/vehicle/health_damage/CarHealth.h"
#include "game/vehicle/health_damage/VehicleDamageForRCC.h"

void CarReseter::Awake() {
  isFirstTime = true;
  _position = transform()->position();
  _rotation = transform()->rotation();
  _vehicleDamageForRcc = GetComponent<VehicleDamageForRCC>();
  _disassembleManager = GetComponent<DisassembleManager>();
  _carHealth = GetComponent<CarHealth>();
  _rb = GetComponent<engine::Rigidbody>();
}

void CarReseter::OnEnable() { StartCoroutine(Reset()); }

engine::Routine CarReseter::Reset() {
  transform()->SetPositionAndRotation(_position, _rotation);
  if (_rb) {
    _rb->SetVelocity(engine::Vector3::zero);
    _rb->SetAngularVelocity(engine::Vector3::zero);
    _rb->SetIsKinematic(true);
  }
  Repair();
  co_await engine::WaitForSecondsRealtime{kSettleSeconds};
  if (_rb) _rb->SetIsKinematic(false);
}

void CarReseter::Repair() {
  if (isFirstTime) {
    isFirstTime = false;  // the scene's first switch-on: the car is as placed
    return;
  }
  if (_vehicleDamageForRcc) _vehicleDamageForRcc->Repair();
  if (_disassembleManager) _disassembleManager->Repair();
  if (_carHealth) _carHealth->RepairCar();
  // A jointed body below the car (a trailer, a swinging part) is set straight again. The car's own body
  // is left out: turning it to the identity would undo the start pose just restored.
  _configurableJoint = nullptr;
  for (engine::Rigidbody* body : GetComponentsInChildren<engine::Rigidbody>(true)) {
    if (body == _rb.get()) continue;
    _configurableJoint = body;
    break;
  }
  if (engine::Rigidbody* joint = _configurableJoint.get()) {
    joint->SetIsKinematic(true);
    joint->transform()->SetRotation(engine::Quaternion::identity);
  }
}
