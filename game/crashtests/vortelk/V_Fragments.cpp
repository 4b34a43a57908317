/*
 * Puts its rigidbody to sleep and makes it non-kinematic on a hit of at least kWakeSpeed.
 */
#include "game/crashtests/vortelk/V_Fragments.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Collision.h"

namespace {
constexpr float kWakeSpeed = 0.05f;
}

void V_Fragments::Awake() {
  rigid = GetComponent<engine::Rigidbody>();
  if (rigid) rigid->Sleep();
}

void V_Fragments::OnCollisionEnter(const engine::Collision& c) {
  if (!rigid || c.relativeVelocity.magnitude() < kWakeSpeed || !c.gameObject) return;
  int fragmentLayer = engine::LayerMask::NameToLayer("Fragment");
  // If the project has no "Fragment" layer the lookup is negative and hits by other fragments wake
  // the piece too.
  if (fragmentLayer >= 0 && c.gameObject->layer() == fragmentLayer) return;
  rigid->SetIsKinematic(false);
}
