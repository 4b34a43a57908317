/*
 * Recorder turns collision and trigger callbacks into log entries in order of arrival, which a
 * test then queries by kind through Count and First. Ground and Box create objects with a box
 * collider, and Box adds a Rigidbody unless told not to.
 */
#pragma once
// Small builders for physics tests: ground, boxes, and a component that records what it is told.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine::test {

struct Recorder : Component {
  struct Entry {
    std::string kind;
    Collider* other;
    Vector3 normal, relativeVelocity, impulse;
    int contacts;
  };
  std::vector<Entry> log;
  void Add(const char* kind, const Collision& c) {
    // Only the first contact's normal is kept; an event without contacts gets a zero normal, as
    // there is no contact 0 to read.
    log.push_back({kind, c.collider, c.contactCount() ? c.GetContact(0).normal : Vector3::zero, c.relativeVelocity,
                   c.impulse, c.contactCount()});
  }
  void OnCollisionEnter(const Collision& c) override { Add("enter", c); }
  void OnCollisionStay(const Collision& c) override { Add("stay", c); }
  void OnCollisionExit(const Collision& c) override { Add("exit", c); }
  void OnTriggerEnter(Collider* o) override { log.push_back({"tenter", o, {}, {}, {}, 0}); }
  void OnTriggerStay(Collider* o) override { log.push_back({"tstay", o, {}, {}, {}, 0}); }
  void OnTriggerExit(Collider* o) override { log.push_back({"texit", o, {}, {}, {}, 0}); }
  int Count(const std::string& kind) const {
    int n = 0;
    for (auto& e : log) n += e.kind == kind;
    return n;
  }
  // Null if no such entry exists. The pointer leads into log, so a later event that makes the
  // vector grow can invalidate it.
  const Entry* First(const std::string& kind) const {
    for (auto& e : log) {
      if (e.kind == kind) return &e;
    }
    return nullptr;
  }
};

// The default height of -0.5 with a thickness of 1 puts the top face at y = 0 when the collider is
// centred on the object.
inline GameObject* Ground(float size = 200.f, const Vector3& at = {0, -0.5f, 0}) {
  GameObject* g = GameObject::Create("Ground");
  g->transform()->SetPosition(at);
  g->AddComponent<BoxCollider>()->SetSize({size, 1.f, size});
  return g;
}

// Without a body, mass is ignored.
inline GameObject* Box(const std::string& name, const Vector3& at, const Vector3& size = Vector3::one, float mass = 1.f,
                       bool body = true) {
  GameObject* g = GameObject::Create(name);
  g->transform()->SetPosition(at);
  g->AddComponent<BoxCollider>()->SetSize(size);
  if (body) g->AddComponent<Rigidbody>()->SetMass(mass);
  return g;
}

}  // namespace engine::test
