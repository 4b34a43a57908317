/*
 * Strips the car through its DisassembleManager, hides the wheels, shows the effect, then pushes
 * cars within the radius. Both lookups include inactive parents, and a car lacking either
 * component skips that step.
 */
#include "game/vehicle/disassemblecars/CarExplosion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/CarController.h"
#include "game/vehicle/disassemblecars/DisassembleManager.h"

void CarExplosion::Detonation() {
  if (auto* dm = GetComponentInParent<DisassembleManager>(true)) dm->DisassembleEverything();
  if (auto* car = GetComponentInParent<engine::CarController>(true)) {
    for (auto& w : car->allWheelColliders) {
      if (!w) continue;
      if (w->wheelModel) w->wheelModel->gameObject()->SetActive(false);
      w->gameObject()->SetActive(false);
    }
  }
  if (explosionFX) explosionFX->SetActive(true);
  const engine::Vector3 at = transform()->position();
  const bool fromPlayer = CompareTag("Player");
  const bool fromAI = CompareTag("AI");
  for (engine::Collider* c : engine::Physics::OverlapSphere(at, radius)) {
    // A car's colliders sit on its children ("Body"); the controller is on the car's root.
    auto* other = c->GetComponentInParent<engine::CarController>();
    if (!other || !other->rigid) continue;
    engine::Rigidbody* body = other->rigid.get();
    // Force grows with mass, so light and heavy cars are thrown alike: 800 mass gives 800 * 200 =
    // 160000. Above 1000 mass, an "AI" explosion pushes with the bare mass, 200 times weaker, and
    // an untagged one not at all.
    if (body->mass() <= 1000.f || fromPlayer) {
      body->AddExplosionForce(body->mass() * power, at, radius, 3.f);
    } else if (fromAI) {
      body->AddExplosionForce(body->mass(), at, radius, 3.f);
    }
  }
}
