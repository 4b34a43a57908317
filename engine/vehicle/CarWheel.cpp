/*
 * Hands camber to the collider in the physics step, then poses the model from the collider after
 * the frame's updates.
 */
#include "engine/vehicle/CarWheel.h"

#include "engine/core/GameObject.h"

namespace engine {

void CarWheel::Awake() {
  WheelCollider* w = GetComponent<WheelCollider>();
  if (!w) w = gameObject()->AddComponent<WheelCollider>();
  collider_ = w;
}

void CarWheel::FixedUpdate() {
  // Rebuilt from both fields, so clearing Damaged undoes the tilt: -2 with DamageCamber 10 gives
  // 8, then -2 again.
  if (WheelCollider* w = collider_.get()) w->camber = camber + (Damaged ? DamageCamber : 0.f);
}

void CarWheel::LateUpdate() {
  WheelCollider* w = collider_.get();
  Transform* model = wheelModel.get();
  if (!w || !model) return;
  Vector3 pos;
  Quaternion rot;
  w->GetWorldPose(pos, rot);
  model->SetPositionAndRotation(pos, rot);
}

}  // namespace engine
