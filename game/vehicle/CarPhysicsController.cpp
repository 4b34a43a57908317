/*
 * Adds impact gathering, hard-hit hand-off, air roll, a manual reset and self-ignoring casts to
 * the engine's car controller. Collision callbacks pass contacts to ProcessContacts, which adds
 * them up in the car's local space; HandleImpacts, run from the centre-of-mass hook, averages the
 * sums, raises onImpact and clears them. Strong hits also go straight to the break-up manager from
 * OnCollisionEnter. The casts move the car's colliders to the ignore layer and back, using the
 * list that FindColliders stores.
 */
#include "game/vehicle/CarPhysicsController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/math/Random.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"

using engine::Collision;
using engine::Vector3;

namespace {
constexpr float kObstaclePush = 10000.f;
}

void CarPhysicsController::Awake() {
  engine::CarController::Awake();
  // The leading :: is needed because the member of the same name hides the class here.
  DisassembleManager = GetComponent<::DisassembleManager>();
  manualResetOnCooldown = false;
}

void CarPhysicsController::OnEnable() {
  engine::CarController::OnEnable();
  m_transform = transform();
  m_rigidbody = GetComponent<engine::Rigidbody>();
}

void CarPhysicsController::OnCollisionEnter(const Collision& collision) {
  engine::Rigidbody* body = rigid.get();
  if (collision.transform && collision.transform->CompareTag("AnimatedObstacle") && body) {
    body->AddForce(Vector3::up * kObstaclePush, engine::ForceMode::Impulse);
  }
  if (collision.transform && (collision.transform->CompareTag("AI") || collision.transform->CompareTag("Player"))) {
    otherCarImpact = collision.transform->gameObject()->GetComponentInParent<CarPhysicsController>();
  } else {
    // Touching anything that is not a car forgets the previous one, so the damage code does not
    // blame it for this hit.
    otherCarImpact = nullptr;
  }
  airtimeNow = false;
  // Weak or contactless hits stop here, before the notification, sparks, damage and impact sums.
  if (collision.contactCount() == 0 || collision.relativeVelocity.magnitude() < minimumCollisionForce) return;
  PlayerCollisionNotification(collision);
  if (!useDamage) return;
  ContactSparks(collision);
  int layer = collision.gameObject ? collision.gameObject->layer() : 0;
  // The filter holds one bit per layer: layer 3 passes when bit 3 is set.
  if ((damageFilter >> layer) & 1) {
    Vector3 n = collision.GetContact(0).normal;
    Vector3 v = collision.relativeVelocity;
    // Hits from above or below count less.
    v *= 1.f - std::fabs(Vector3::Dot(transform()->up(), n));
    float c = std::fabs(Vector3::Dot(n, v.normalized()));
    // Length times cosine is the speed along the contact normal, so a glancing hit of 10 at 60
    // degrees from the normal counts as 5.
    if (v.magnitude() * c >= minimumCollisionForce) {
      repaired = false;
      // Turned into the car's axes as DisassembleCar expects; a multiplier of 50 leaves the length
      // unchanged.
      localVector = transform()->InverseTransformDirection(v) * (damageMultiplier / 50.f);
      if (::DisassembleManager* breakUp = DisassembleManager.get()) breakUp->DisassembleCar(localVector, speed * 0.2f);
    }
    CrashSound(collision);
  }
  ProcessContacts(collision, true);
}

void CarPhysicsController::OnCollisionStay(const Collision& collision) {
  if (collision.transform && collision.transform->CompareTag("AnimatedObstacle")) {
    if (engine::Rigidbody* body = rigid.get()) body->AddForce(Vector3::up * kObstaclePush, engine::ForceMode::Impulse);
  }
  airtimeNow = false;
  ProcessContacts(collision, false);
}

void CarPhysicsController::ProcessContacts(const Collision& collision, bool forceImpact) {
  engine::Rigidbody* self = m_rigidbody.get();
  engine::Transform* frame = m_transform.get();
  if (!self || !frame) return;
  const float minSpeedSq = impactMinSpeed * impactMinSpeed;
  // Squared lengths are compared, so the default minimum of 2 is tested as 4. Only a new collision
  // can qualify, and then all its contacts count.
  const bool fastEnough = forceImpact && collision.relativeVelocity.sqrMagnitude() > minSpeedSq;
  engine::Rigidbody* other = collision.collider ? collision.collider->attachedRigidbody() : nullptr;
  int count = 0;
  Vector3 positions;
  Vector3 velocities;
  for (const engine::ContactPoint& contact : collision.contacts) {
    Vector3 w = self->GetPointVelocity(contact.point);
    // Against another rigidbody the relative motion matters: two cars moving along together
    // produce no impact.
    if (other) w -= other->GetPointVelocity(contact.point);
    float d = Vector3::Dot(w, contact.normal);
    // A negative dot means the point moves against the contact normal; with the default threshold
    // it must do so faster than 0.6.
    if (d < -impactThreeshold || fastEnough) {
      ++count;
      positions += contact.point;
      velocities += collision.relativeVelocity;
    }
  }
  if (count < 1) return;
  // One call counts as one impact however many contacts qualified, as the positions and velocities
  // are averaged over them first.
  m_sumImpactCount += 1;
  m_sumImpactPosition += frame->InverseTransformPoint(positions / static_cast<float>(count));
  m_sumImpactVelocity += frame->InverseTransformDirection(velocities / static_cast<float>(count));
}

void CarPhysicsController::HandleImpacts() {
  float now = engine::Time::time();
  // The count test also guards the divisions below against zero.
  if (now - m_lastImpactTime < impactInterval || m_sumImpactCount < 1) return;
  m_sumImpactPosition /= static_cast<float>(m_sumImpactCount);
  m_sumImpactVelocity /= static_cast<float>(m_sumImpactCount);
  // Handlers read the averages through SumImpactPosition and SumImpactVelocity, so the event has
  // to come before the sums are cleared.
  onImpact.Invoke();
  m_sumImpactCount = 0;
  m_sumImpactPosition = Vector3::zero;
  m_sumImpactVelocity = Vector3::zero;
  // The stored time is shifted at random so events do not fall in a fixed rhythm. With the
  // defaults the shift is up to 0.08 seconds either way, giving gaps of at least 0.12 to 0.28
  // seconds.
  m_lastImpactTime = now + impactInterval * engine::Random::Range(-impactIntervalRandom, impactIntervalRandom);
}

void CarPhysicsController::AfterIdleCheck() {
  engine::Rigidbody* body = rigid.get();
  if (!body) return;
  Vector3 v = body->velocity();
  // Each world axis is limited on its own: a fall at 55 is held to 40, while sideways speed may
  // reach 100.
  Vector3 held{engine::Mathf::Clamp(v.x, -100.f, 100.f), engine::Mathf::Clamp(v.y, -40.f, 40.f),
               engine::Mathf::Clamp(v.z, -100.f, 100.f)};
  if (!(held.x == v.x && held.y == v.y && held.z == v.z)) body->SetVelocity(held);
}

void CarPhysicsController::AfterAirtimeCheck() {
  engine::Rigidbody* body = rigid.get();
  if (!body || !airtimeNow || externalController) return;
  // Lets the driver roll the car in the air.
  float roll = -100.f * steerInput * engine::Time::fixedDeltaTime();
  if (roll != 0.f) body->MoveRotation(body->rotation() * engine::Quaternion::Euler(0.f, 0.f, roll));
}

void CarPhysicsController::NitroStep() { NOS_NOW = boostInput > 1.5f && NoS > 5.f; }

void CarPhysicsController::ManualResetCar() {
  engine::Rigidbody* body = rigid.get();
  if (manualResetOnCooldown || !body || body->isKinematic()) return;
  // Both velocities are cleared so the car does not carry its old motion or spin into the new
  // pose.
  body->SetVelocity(Vector3::zero);
  body->SetAngularVelocity(Vector3::zero);
  engine::Transform* t = transform();
  // Only the heading survives, so pitch and roll return to zero; a heading of 90 becomes 105.
  t->SetRotation(engine::Quaternion::Euler(0.f, t->eulerAngles().y + 15.f, 0.f));
  t->SetPosition(t->position() + Vector3::up * 3.f);
  StartCoroutine(StartManualResetCooldown());
}

engine::Routine CarPhysicsController::StartManualResetCooldown() {
  manualResetOnCooldown = true;
  co_await engine::WaitForSeconds{manualResetCooldown};
  manualResetOnCooldown = false;
}

void CarPhysicsController::FindColliders(const std::vector<engine::Collider*>& colliders) {
  m_colliders.assign(colliders.begin(), colliders.end());
  // Kept the same length as m_colliders, because the two methods below use one index for both.
  m_colLayers.assign(m_colliders.size(), 0);
}

// Must be paired with EnableCollidersRaycast: a second call in between would save the ignore layer
// over the real ones.
void CarPhysicsController::DisableCollidersRaycast() {
  for (size_t i = 0; i < m_colliders.size(); ++i) {
    engine::Collider* c = m_colliders[i].get();
    if (!c) continue;
    m_colLayers[i] = c->gameObject()->layer();
    c->gameObject()->SetLayer(engine::Physics::IgnoreRaycastLayer);
  }
}

void CarPhysicsController::EnableCollidersRaycast() {
  // Backwards: when two colliders share an object, the first saved layer is the real one.
  for (size_t i = m_colliders.size(); i-- > 0;) {
    if (engine::Collider* c = m_colliders[i].get()) c->gameObject()->SetLayer(m_colLayers[i]);
  }
}

float CarPhysicsController::SphereRaycastOthers(const Vector3& origin, const Vector3& direction, float radius,
                                                float maxDistance, int layerMask) {
  // The mask passed in should leave out the ignore layer, since the car's own colliders sit on it
  // during the cast.
  DisableCollidersRaycast();
  engine::RaycastHit hit;
  bool any = engine::Physics::SphereCast(origin, radius, direction, hit, maxDistance, layerMask);
  EnableCollidersRaycast();
  return any ? hit.distance : maxDistance;
}

Vector3 CarPhysicsController::RaycastOthers(const Vector3& from, const Vector3& to, int layerMask) {
  DisableCollidersRaycast();
  engine::RaycastHit hit;
  bool any = engine::Physics::Raycast(from, to - from, hit, Vector3::Distance(from, to), layerMask);
  // Layers are restored before returning on hit and miss alike, otherwise other casts would keep
  // missing this car.
  EnableCollidersRaycast();
  return any ? hit.point : to;
}
