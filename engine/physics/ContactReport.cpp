/*
 * Turns Bullet's contact manifolds into enter, stay and exit calls on components. The tick
 * callback runs Collect, which fills raw_ with points and pairs_ with one entry per collider pair.
 * Report later groups the points by pair, compares the pairs with touching_ from the report
 * before, and hands the results to Deliver. Report must therefore follow the tick whose lists it
 * reads, as the next Collect clears them. Joints that Bullet switched off travel the same way:
 * Collect queues them and Report announces and destroys them.
 */
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

// Contacts of a step: read in Bullet's tick callback, grouped per collider pair, then reported as
// enter, stay and exit once the step is over.
namespace engine {

using detail::FromBt;

// The world's user info must already hold the PhysicsWorld, since Bullet passes only its own world
// pointer here.
void PhysicsWorld::TickCallback(btDynamicsWorld* world, btScalar) {
  auto* self = static_cast<PhysicsWorld*>(world->getWorldUserInfo());
  self->Collect();
}

// Handlers are not called from here, because Bullet is still inside its step; this only copies
// data out of the manifolds, which Bullet reuses.
void PhysicsWorld::Collect() {
  raw_.clear();
  pairs_.clear();
  pairIndex_.clear();
  btDispatcher* dispatcher = world_->getDispatcher();
  int n = dispatcher->getNumManifolds();
  for (int i = 0; i < n; ++i) {
    btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
    int nc = m->getNumContacts();
    if (nc == 0) continue;
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    if (!Allowed(o0, o1)) continue;
    for (int k = 0; k < nc; ++k) {
      const btManifoldPoint& pt = m->getContactPoint(k);
      // One compound body can hold several colliders, so the collider is looked up for each point
      // by its child index, and one manifold can feed several pairs.
      Collider* c0 = ColliderOf(o0, pt.m_index0);
      Collider* c1 = ColliderOf(o1, pt.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      auto id0 = static_cast<std::uint32_t>(c0->GetInstanceID());
      auto id1 = static_cast<std::uint32_t>(c1->GetInstanceID());
      bool flip = id0 > id1;
      // The smaller id goes in the high half, so a pair has the same key whichever order Bullet
      // lists its bodies in. Ids 7 and 3 flip to 3 << 32 | 7, and the collider with id 3 becomes
      // side a.
      std::uint64_t key = flip ? (std::uint64_t(id1) << 32 | id0) : (std::uint64_t(id0) << 32 | id1);
      auto [it, fresh] = pairIndex_.try_emplace(key, static_cast<int>(pairs_.size()));
      if (fresh) {
        pairs_.push_back({key, flip ? c1 : c0, flip ? c0 : c1, c0->isTrigger_ || c1->isTrigger_});
      }
      // Bullet's normal points from body 1 toward body 0.
      Vector3 normal = FromBt(pt.m_normalWorldOnB);
      // After the flip, the stored normal points toward side a for both orders; Report relies on
      // this when it picks the sign.
      if (flip) normal = -normal;
      Vector3 point = FromBt((pt.m_positionWorldOnA + pt.m_positionWorldOnB) * 0.5f);
      raw_.push_back({it->second, point, normal, pt.getDistance(), pt.getAppliedImpulse()});
    }
  }
  for (Joint* j : joints_) {
    // Bullet disables a constraint whose impulse passes its breaking threshold. Setting broken_
    // queues the joint once, even if later ticks find it still disabled.
    if (j->constraint_ && !j->broken_ && !j->constraint_->isEnabled()) {
      j->broken_ = true;
      brokenJoints_.emplace_back(j);
    }
  }
}

namespace {

// Calls the handler on the components of the collider's own object, then on those of its body's
// object if that is a different one.
template <class F>
void Deliver(Collider* receiver, F&& call) {
  GameObject* targets[2] = {receiver->gameObject(), nullptr};
  if (Rigidbody* rb = receiver->attachedRigidbody(); rb && rb->gameObject() != targets[0]) {
    targets[1] = rb->gameObject();
  }
  for (GameObject* g : targets) {
    if (!g || !g->IsAlive() || !g->activeInHierarchy()) continue;
    const auto& comps = g->components();
    size_t count = comps.size();  // components added by a handler wait for the next step
    // The live size is checked as well as the starting count, because a handler may shrink the
    // list during the loop.
    for (size_t i = 0; i < count && i < comps.size(); ++i) {
      Component* c = comps[i].get();
      if (!c->IsAlive() || !receiver->IsAlive()) continue;
      Runtime::Guard([&] { call(*c); });
    }
  }
}

// Uses the velocity from before the step, since the solver has already changed the current one by
// the time of the report.
Vector3 VelocityOf(Collider* c) {
  Rigidbody* rb = c->attachedRigidbody();
  return rb ? rb->preStepVelocity() : Vector3::zero;
}

}  // namespace

void PhysicsWorld::Report() {
  // Points of one pair side by side.
  for (auto& p : pairs_) p.count = 0;
  for (const auto& r : raw_) ++pairs_[static_cast<size_t>(r.pair)].count;
  // A counting sort: counts of 2, 1 and 3 give first values of 0, 2 and 3. Each count then
  // restarts at zero as the write position and ends at its old value.
  int at = 0;
  for (auto& p : pairs_) {
    p.first = at;
    at += p.count;
    p.count = 0;
  }
  sorted_.resize(raw_.size());
  for (const auto& r : raw_) {
    Pair& p = pairs_[static_cast<size_t>(r.pair)];
    sorted_[static_cast<size_t>(p.first + p.count++)] = r;
  }

  prevIndex_.clear();
  for (size_t i = 0; i < touching_.size(); ++i) prevIndex_.emplace(touching_[i].key, static_cast<int>(i));
  // Handlers cannot start a step, so the lists of this step stay as collected while they run.
  std::vector<char>& seen = seen_;
  seen.assign(touching_.size(), 0);
  nextTouching_.clear();
  const std::vector<Pair>& pairs = pairs_;
  const std::vector<RawPoint>& sorted = sorted_;
  std::vector<char>& entering = entering_;
  entering.assign(pairs.size(), 0);
  for (size_t i = 0; i < pairs.size(); ++i) {
    auto it = prevIndex_.find(pairs[i].key);
    // A pair whose trigger state changed does not count as staying. Its seen flag remains 0, so it
    // gets an exit of the old kind and an enter of the new kind.
    bool stay = it != prevIndex_.end() && touching_[static_cast<size_t>(it->second)].trigger == pairs[i].trigger;
    if (it != prevIndex_.end()) seen[static_cast<size_t>(it->second)] = stay;
    entering[i] = !stay;
    nextTouching_.push_back({pairs[i].key, pairs[i].a, pairs[i].b, pairs[i].trigger});
  }
  std::vector<Touch>& previous = previous_;
  // The swaps come before any handler runs: touching_ already describes this step, while previous
  // keeps the old pairs for the exit pass.
  previous.swap(touching_);
  touching_.swap(nextTouching_);
  nextTouching_.clear();

  Collision col;
  // Fills the shared col and points_ for one receiver. Stored normals point toward side a, so side
  // b passes a sign of -1 for normals and impulse alike. The next fill overwrites the points,
  // which is why contacts cannot be kept.
  auto fill = [&](const Pair& p, Collider* self, Collider* other, float sign) {
    points_.clear();
    Vector3 impulse;
    for (int k = 0; k < p.count; ++k) {
      const RawPoint& r = sorted[static_cast<size_t>(p.first + k)];
      points_.push_back({r.point, r.normal * sign, r.separation, self, other});
      impulse += r.normal * (sign * r.impulse);
    }
    // The object hit is the body's object when the collider belongs to one.
    col.collider = other;
    col.rigidbody = other->attachedRigidbody();
    col.gameObject = col.rigidbody ? col.rigidbody->gameObject() : other->gameObject();
    col.transform = col.gameObject->transform();
    col.relativeVelocity = VelocityOf(other) - VelocityOf(self);
    col.impulse = impulse;
    col.contacts = std::span<const ContactPoint>(points_.data(), points_.size());
  };

  for (size_t i = 0; i < pairs.size(); ++i) {
    const Pair& p = pairs[i];
    // A handler of an earlier pair may have destroyed either collider; the same test is repeated
    // between the two sides.
    if (!p.a->IsAlive() || !p.b->IsAlive()) continue;
    bool enter = entering[i] != 0;
    if (p.trigger) {
      Deliver(p.a, [&](Component& c) { enter ? c.OnTriggerEnter(p.b) : c.OnTriggerStay(p.b); });
      if (!p.a->IsAlive() || !p.b->IsAlive()) continue;
      Deliver(p.b, [&](Component& c) { enter ? c.OnTriggerEnter(p.a) : c.OnTriggerStay(p.a); });
      continue;
    }
    fill(p, p.a, p.b, 1.f);
    Deliver(p.a, [&](Component& c) { enter ? c.OnCollisionEnter(col) : c.OnCollisionStay(col); });
    if (!p.a->IsAlive() || !p.b->IsAlive()) continue;
    fill(p, p.b, p.a, -1.f);
    Deliver(p.b, [&](Component& c) { enter ? c.OnCollisionEnter(col) : c.OnCollisionStay(col); });
  }

  // Pairs that stopped touching. A collider switched off or destroyed leaves without a report.
  for (size_t i = 0; i < previous.size(); ++i) {
    if (seen[i]) continue;
    Collider* a = previous[i].a.get();
    Collider* b = previous[i].b.get();
    if (!a || !b || !a->registered_ || !b->registered_) continue;
    if (previous[i].trigger) {
      Deliver(a, [&](Component& c) { c.OnTriggerExit(b); });
      if (a->IsAlive() && b->IsAlive()) Deliver(b, [&](Component& c) { c.OnTriggerExit(a); });
      continue;
    }
    // With a count of zero, fill yields no contacts and a zero impulse but still sets the other
    // side and the relative velocity.
    Pair none{previous[i].key, a, b, false, 0, 0};
    fill(none, a, b, 1.f);
    Deliver(a, [&](Component& c) { c.OnCollisionExit(col); });
    if (!a->IsAlive() || !b->IsAlive()) continue;
    fill(none, b, a, -1.f);
    Deliver(b, [&](Component& c) { c.OnCollisionExit(col); });
  }

  // Taken into a local list so that handlers cannot disturb the loop.
  auto broken = std::move(brokenJoints_);
  brokenJoints_.clear();
  for (auto& ref : broken) {
    Joint* j = ref.get();
    if (!j) continue;
    RemoveConstraint(j);
    // Read before the event runs, because a listener may destroy the joint.
    float force = j->breakForce_;
    Runtime::Guard([&] { j->broken.Invoke(*j); });
    if (j->IsAlive()) {
      j->gameObject()->SendMessage("OnJointBreak", std::any(force));
      Destroy(j);
    }
  }
}

}  // namespace engine
