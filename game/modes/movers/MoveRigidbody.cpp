/*
 * Moves and turns objects, either through a kinematic body, so that physics sees the motion, or by
 * turning the transform directly.
 */
#include "game/modes/movers/MoveRigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace engine;

void MoveRigidbody::Start() {
  if (!rb) {
    Debug::LogError("[MoveRigidbody] " + gameObject()->name() + " has no rigid body to move");
    // Returning before the base Start means that no pass ever begins.
    return;
  }
  rb->SetIsKinematic(true);
  PingPongMover::Start();
}

void MoveRigidbody::Apply(const Vector3& p) {
  if (rb) rb->MovePosition(p);
}

void RotateRigidbody::Awake() {
  rb = GetComponent<Rigidbody>();
  if (!rb) return;
  rb->SetUseGravity(false);
  rb->SetIsKinematic(true);
}

void SpinBodyOneStep(Rigidbody& rb, const Vector3& eulerDegPerSecond) {
  // Multiplying on the right turns about the body's own axes; 90 degrees per second with a 0.02 s
  // step adds 1.8 degrees.
  rb.MoveRotation(rb.rotation() * Quaternion::Euler(eulerDegPerSecond * Time::fixedDeltaTime()));
}

void RotateRigidbody::FixedUpdate() {
  if (rb) SpinBodyOneStep(*rb, m_EulerAngleVelocity);
}

void RotateTransform::Update() { transform()->Rotate(Vector3::forward, speed * Time::deltaTime()); }
