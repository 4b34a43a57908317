/*
 * Turns the physics callbacks of a car into two signals for the damage code. A strong entry goes
 * straight to the DisassembleManager, while contacts from entries and stays are added up in car
 * space until FixedUpdate averages them. Listeners of the event read the averages back through the
 * CarImpactSource getters, and only while it is being raised, because the sums are cleared right
 * afterwards.
 */
#pragma once
// A car controller with the impact hand-off the damage code expects: break-up on strong contact
// entries and contact sums averaged into one impact event per interval. Stands in for the game's
// controller in these tests.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/CarController.h"
#include "game/vehicle/disassemblecars/DisassembleManager.h"
#include "game/vehicle/health_damage/CarImpactSource.h"

namespace crashtest {

class ImpactCar : public engine::CarController, public CarImpactSource {
 public:
  engine::Event<> onImpact;
  engine::Ref<engine::CarController> otherCarImpact;
  engine::Vector3 m_sumImpactPosition, m_sumImpactVelocity;
  // Counts collision callbacks that had a usable contact, not single contact points.
  int m_sumImpactCount = 0;
  // Starting below zero lets an impact at time 0 through: 0 - (-1) is already past the 0.2 s
  // interval.
  float m_lastImpactTime = -1.f;

  engine::Event<>& ImpactEvent() override { return onImpact; }
  engine::Vector3 SumImpactVelocity() const override { return m_sumImpactVelocity; }
  engine::Vector3 SumImpactPosition() const override { return m_sumImpactPosition; }
  engine::CarController* OtherCarImpact() const override { return otherCarImpact.get(); }

  void OnCollisionEnter(const engine::Collision& c) override {
    engine::GameObject* hit = c.transform ? c.transform->gameObject() : nullptr;
    // Set on each entry before the force check, so a light touch or an untagged object also
    // replaces or clears the last car.
    otherCarImpact = hit && (hit->CompareTag("AI") || hit->CompareTag("Player"))
                         ? hit->GetComponentInParent<engine::CarController>()
                         : nullptr;
    // A weak entry leaves before ProcessContacts as well; its contacts can still be summed by the
    // stay callbacks that follow.
    if (c.contactCount() == 0 || c.relativeVelocity.magnitude() < minimumCollisionForce) return;
    engine::Vector3 n = c.GetContact(0).normal;
    // Contacts along the car's up axis fade out: a floor normal gives a factor of 0, a wall normal
    // 1, and one at 45 degrees about 0.29.
    engine::Vector3 v = c.relativeVelocity * (1.f - std::fabs(engine::Vector3::Dot(transform()->up(), n)));
    // The length check keeps a vector scaled to nearly nothing from being normalized.
    float cosine = v.magnitude() > 0.00001f ? std::fabs(engine::Vector3::Dot(n, v.normalized())) : 0.f;
    if (v.magnitude() * cosine >= minimumCollisionForce) {
      localVector = transform()->InverseTransformDirection(v) * (damageMultiplier / 50.f);
      if (auto* dm = GetComponent<DisassembleManager>()) dm->DisassembleCar(localVector, speed * 0.2f);
    }
    ProcessContacts(c, true);
  }
  void OnCollisionStay(const engine::Collision& c) override { ProcessContacts(c, false); }
  void FixedUpdate() override {
    engine::CarController::FixedUpdate();
    // Returning early keeps the sums, so contacts inside the interval join the next event.
    if (engine::Time::time() - m_lastImpactTime < 0.2f || m_sumImpactCount < 1) return;
    m_sumImpactPosition /= static_cast<float>(m_sumImpactCount);
    m_sumImpactVelocity /= static_cast<float>(m_sumImpactCount);
    onImpact.Invoke();
    // Cleared only after Invoke, since the listeners read the averages from these same fields.
    m_sumImpactCount = 0;
    m_sumImpactPosition = m_sumImpactVelocity = engine::Vector3::zero;
    m_lastImpactTime = engine::Time::time();
  }

 private:
  void ProcessContacts(const engine::Collision& c, bool force) {
    int k = 0;
    engine::Vector3 p, v;
    for (const auto& contact : c.contacts) {
      engine::Vector3 w = rigid->GetPointVelocity(contact.point);
      if (c.rigidbody) w -= c.rigidbody->GetPointVelocity(contact.point);
      // A point counts when the surfaces close faster than 0.6 along the normal. On entry, a
      // relative speed above 2 (squared, 4) is enough for all points.
      if (engine::Vector3::Dot(w, contact.normal) < -0.6f || (force && c.relativeVelocity.sqrMagnitude() > 4.f)) {
        ++k;
        p += contact.point;
        v += c.relativeVelocity;
      }
    }
    if (k < 1) return;
    ++m_sumImpactCount;
    // Converted to car space before summing, so that contacts from different steps still add up
    // while the car moves and turns.
    m_sumImpactPosition += transform()->InverseTransformPoint(p / static_cast<float>(k));
    m_sumImpactVelocity += transform()->InverseTransformDirection(v / static_cast<float>(k));
  }
};

}  // namespace crashtest
