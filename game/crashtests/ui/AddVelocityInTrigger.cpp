/*
 * Pushes one rigidbody at a time: Mark keeps the first that qualifies, OnTriggerStay applies the
 * force along the zone's own tilted up axis, and OnTriggerExit lets go.
 */
#include "game/crashtests/ui/AddVelocityInTrigger.h"

#include "engine/physics/Collider.h"

void AddVelocityInTrigger::Mark(engine::Collider* other) {
  if (!other || rb) return;
  engine::GameObject* g = other->gameObject();
  if (!g->CompareTag("Player") && !g->CompareTag("AI") && g->layer() != 8) return;
  rb = other->attachedRigidbody();
}

void AddVelocityInTrigger::OnTriggerEnter(engine::Collider* other) { Mark(other); }

void AddVelocityInTrigger::OnTriggerStay(engine::Collider* other) {
  Mark(other);
  if (!rb) return;
  engine::Vector3 dir = transform()->TransformDirection({0, 1, 0.1f});
  dir = dir.magnitude() < 0.00001f ? engine::Vector3::zero : dir.normalized();
  // Scaling by mass gives light and heavy bodies the same acceleration; the knight gets a fifth, 4
  // instead of 20.
  float f = rb->mass() * Force;
  if (rb->gameObject()->name() == KnightName) f /= 5.f;
  rb->AddForce(dir * f);
}

void AddVelocityInTrigger::OnTriggerExit(engine::Collider*) { rb = nullptr; }
