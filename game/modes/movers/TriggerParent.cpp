#include "game/modes/movers/TriggerParent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {
Transform* Rider(Collider* other) {
  if (!other) return nullptr;
  if (auto* rb = other->GetComponentInParent<Rigidbody>()) return rb->transform();
  return other->transform();
}
}  // namespace

void TriggerParent::OnTriggerEnter(Collider* other) {
  Transform* t = Rider(other);
  // The platform's own parts never ride it.
  if (t && t != transform() && !transform()->IsChildOf(t)) t->SetParent(transform(), true);
}

void TriggerParent::OnTriggerExit(Collider* other) {
  Transform* t = Rider(other);
  if (t && t != transform() && !transform()->IsChildOf(t)) t->SetParent(nullptr, true);
}
