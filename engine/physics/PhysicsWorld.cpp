/*
 * Keeps a Bullet world in line with the engine's colliders, bodies, joints and wheels, and
 * advances it after the fixed update. Additions and changes mostly set dirty flags, which Flush
 * later turns into Bullet objects: colliders, then bodies, then joints. Step runs SyncIn to flush
 * and copy transforms into Bullet, stepSimulation, during which WheelAction drives the wheels,
 * SyncOut to write simulated poses back, and then Report. The lastPos_ and lastRot_ pairs tell a
 * transform moved from outside from one the step itself wrote. Bullet holds raw pointers to
 * shapes, bodies and constraints owned by the components, so the order of removal, rebuild and
 * release matters throughout.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/RuntimeEpoch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SweptWorld.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

using detail::FromBt;
using detail::ToBt;

namespace {

// What a Bullet object stands for (its user index).
enum Kind : int { kNone = 0, kBody = 1, kStatic = 2, kTrigger = 3 };

PhysicsWorld* g_world = nullptr;  // never freed: components may unregister during static teardown

// Exact on purpose: the stored pose was read from the same transform, so any difference means
// something has moved it since. A tolerance would lose slow moves that stay below it on each
// check.
bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(const Quaternion& a, const Quaternion& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

btTransform Pose(const Vector3& p, const Quaternion& q) { return btTransform(ToBt(q), ToBt(p)); }

// BuildShape gets the scale without its sign, so a mirrored object still has positive sizes.
// ShapePose uses the signed scale, which puts the collider's centre on the mirrored side.
Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Attached body of whatever a Bullet object stands for; none for a static collider.
Rigidbody* AttachedOf(const btCollisionObject* o) {
  switch (o->getUserIndex()) {
    case kBody: return static_cast<Rigidbody*>(o->getUserPointer());
    case kTrigger: return static_cast<Collider*>(o->getUserPointer())->attachedRigidbody();
    default: return nullptr;
  }
}

bool IsDynamic(const btCollisionObject* o) {
  if (o->getUserIndex() != kBody) return false;
  return !static_cast<Rigidbody*>(o->getUserPointer())->isKinematic();
}

// Pairs worth a broadphase entry at all (layers aside): something must move, a trigger needs a body on
// one side, nothing touches its own body.
bool PairPossible(const btCollisionObject* a, const btCollisionObject* b) {
  int ka = a->getUserIndex(), kb = b->getUserIndex();
  if (ka == kNone || kb == kNone) return false;
  Rigidbody* ra = AttachedOf(a);
  Rigidbody* rb = AttachedOf(b);
  // The null test matters: two objects without a body both give null and must not count as sharing
  // one. A trigger attached to a body gives that body here, so it does not pair with the body's
  // own compound.
  if (ra && ra == rb) return false;
  if (ka == kTrigger || kb == kTrigger) return ra != nullptr || rb != nullptr;
  // With triggers dealt with above, this drops static against static, static against kinematic and
  // kinematic against kinematic, and keeps a pair once either side is a non-kinematic body.
  return IsDynamic(a) || IsDynamic(b);
}

}  // namespace

// Bullet asks the broadphase filter when a pair is created, but asks the dispatcher again each
// time it processes the pair. Layers, the collision matrix and component liveness are therefore
// tested here, so a change takes effect on pairs that already exist.
class PhysicsWorld::Dispatcher : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    return btCollisionDispatcher::needsCollision(a, b) && PhysicsWorld::Allowed(a, b);
  }
  bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override {
    return btCollisionDispatcher::needsResponse(a, b) && PhysicsWorld::Allowed(a, b);
  }
};

// Once installed, this callback replaces Bullet's own group and mask test, so the DefaultFilter
// and AllFilter values passed when objects are added do not decide which pairs form.
struct PhysicsWorld::Filter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    return PairPossible(static_cast<btCollisionObject*>(p0->m_clientObject),
                        static_cast<btCollisionObject*>(p1->m_clientObject));
  }
};

// Bullet calls updateAction within its own step, so the wheels run after SyncIn has placed the
// bodies and before SyncOut reads them. Bullet does not own the action, which is why Create
// unregisters it before replacing it.
class PhysicsWorld::WheelAction : public btActionInterface {
 public:
  explicit WheelAction(PhysicsWorld* w) : world_(w) {}
  void updateAction(btCollisionWorld*, btScalar dt) override { world_->UpdateWheels(dt); }
  void debugDraw(btIDebugDraw*) override {}

 private:
  PhysicsWorld* world_;
};

PhysicsWorld& PhysicsWorld::Get() {
  if (!g_world) g_world = new PhysicsWorld();
  if (g_world->epoch_.Renewed()) g_world->Hook();
  return *g_world;
}

PhysicsWorld::PhysicsWorld() { Create(); }

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Create() {
  // Teardown runs in reverse order of construction, because the world holds raw pointers to the
  // solver, broadphase, dispatcher and configuration and may use them while it is destroyed. On
  // the first call the pointers are all null and the resets do nothing. No component may still
  // have an object in the old world, which ResetIfEmpty checks before it calls this.
  if (world_ && wheelAction_) world_->removeAction(wheelAction_.get());
  world_.reset();
  solver_.reset();
  broadphase_.reset();
  dispatcher_.reset();
  config_.reset();
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<Dispatcher>(config_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ = std::make_unique<SweptWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                     config_.get());
  filter_ = std::make_unique<Filter>();
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
  world_->setGravity(ToBt(Physics::gravity()));
  world_->setInternalTickCallback(&PhysicsWorld::TickCallback, this);
  wheelAction_ = std::make_unique<WheelAction>(this);
  world_->addAction(wheelAction_.get());
  touching_.clear();
  steps_ = 0;
}

void PhysicsWorld::Hook() {
  // Each fresh runtime (after Loop::Reset) has its own hooks.
  Loop::afterFixedUpdate().Add([this] { Step(Time::fixedDeltaTime()); });
}

void PhysicsWorld::ResetIfEmpty() {
  // The Add methods call this before they insert, so the first registration after everything has
  // gone is what triggers the reset. With steps_ at 0 the world has not been stepped since it was
  // created, and replacing it would gain nothing.
  if (steps_ == 0 || !colliders_.empty() || !bodies_.empty() || !joints_.empty() || !wheels_.empty()) return;
  // Nothing left: start from a fresh Bullet world so that a rerun of a scene steps exactly as before.
  Create();
}

// ---- classification -------------------------------------------------------------------------------

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* o, int childIndex) {
  switch (o->getUserIndex()) {
    case kStatic:
    case kTrigger: return static_cast<Collider*>(o->getUserPointer());
    case kBody: {
      auto* b = static_cast<Rigidbody*>(o->getUserPointer());
      if (b->shapes_.empty()) return nullptr;
      // The index lines up with shapes_ because RebuildBody adds the compound's children in that
      // order. Bullet may report -1 when it has no child index; that, or any index out of range,
      // falls back to the first shape.
      if (childIndex < 0 || childIndex >= static_cast<int>(b->shapes_.size())) childIndex = 0;
      return b->shapes_[static_cast<size_t>(childIndex)];
    }
    default: return nullptr;
  }
}

Rigidbody* PhysicsWorld::BodyOf(const btCollisionObject* o) {
  return o->getUserIndex() == kBody ? static_cast<Rigidbody*>(o->getUserPointer()) : nullptr;
}

int PhysicsWorld::LayerOf(const btCollisionObject* o) {
  if (o->getUserIndex() == kNone) return 0;
  // A body and a collider both store their user pointer as a Component*, so a single cast serves
  // each kind that gets past the kNone test.
  auto* c = static_cast<Component*>(o->getUserPointer());
  return c->gameObject()->layer();
}

bool PhysicsWorld::Allowed(const btCollisionObject* a, const btCollisionObject* b) {
  if (!PairPossible(a, b)) return false;
  auto* ca = static_cast<Component*>(a->getUserPointer());
  auto* cb = static_cast<Component*>(b->getUserPointer());
  if (!ca->IsAlive() || !cb->IsAlive()) return false;
  // Tests one bit of the first layer's mask. For layers 3 and 5, the mask of layer 3 is shifted
  // right by 5, which leaves the bit for layer 5 in the lowest place.
  return (Physics::CollisionMaskOf(LayerOf(a)) >> LayerOf(b)) & 1u;
}

btTransform PhysicsWorld::ShapePose(const Collider& c) {
  Transform* t = c.transform();
  Vector3 pos = t->position();
  Quaternion rot = t->rotation();
  // The centre is given in the object's unscaled local space, so it is scaled first and rotated
  // afterwards. A centre of (0, 1, 0) under scale (2, 3, 2) becomes (0, 3, 0) before the rotation
  // and the position apply. The scale itself stays out of the returned pose, since BuildShape
  // already takes it into account.
  Vector3 offset = Vector3::Scale(c.center(), t->lossyScale());
  return Pose(pos + rot * offset, rot);
}

// ---- registration ---------------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider* c) {
  if (c->registered_) return;
  ResetIfEmpty();
  c->registered_ = true;
  colliders_.push_back(c);
  MarkDirty(c);
}

void PhysicsWorld::RemoveCollider(Collider* c) {
  if (!c->registered_) return;
  c->registered_ = false;
  c->dirty_ = false;
  DetachCollider(c);
  std::erase(colliders_, c);
}

// The component's flag says what to rebuild, and the world's flag lets Flush return at once when
// nothing has changed. Unregistered components are ignored: they are in no list, so Flush would
// not reach them.
void PhysicsWorld::MarkDirty(Collider* c) {
  if (!c->registered_) return;
  c->dirty_ = true;
  dirty_ = true;
}

void PhysicsWorld::DetachCollider(Collider* c) {
  if (c->object_) {
    world_->removeCollisionObject(c->object_.get());
    c->object_.reset();
  }
  if (Rigidbody* o = c->owner_) {
    std::erase(o->shapes_, c);
    c->owner_ = nullptr;
    c->childIndex_ = -1;
    // The owner's compound still points at the shape: rebuild it before the shape can go.
    RebuildBody(o);
  }
  c->attached_ = nullptr;
}

void PhysicsWorld::AddBody(Rigidbody* b) {
  if (b->registered_) return;
  ResetIfEmpty();
  b->registered_ = true;
  bodies_.push_back(b);
  MarkDirty(b);
  // Colliders below it now belong to it (or to a nearer body, which resolving sorts out).
  for (Collider* c : b->GetComponentsInChildren<Collider>(true)) MarkDirty(c);
  for (WheelCollider* w : b->GetComponentsInChildren<WheelCollider>(true)) w->OnTransformParentChanged();
}

void PhysicsWorld::RemoveBody(Rigidbody* b) {
  if (!b->registered_) return;
  // Cleared before anything else so that colliders marked below cannot resolve back to this body:
  // ResolveCollider drops a body that is not registered.
  b->registered_ = false;
  b->dirty_ = false;
  // Constraints refer to the btRigidBody, so they leave the world before the body does. The joints
  // themselves stay registered and dirty, and the next Flush tries to build them again.
  for (Joint* j : joints_) {
    if (j->builtSelf_ == b || j->builtOther_ == b) {
      RemoveConstraint(j);
      MarkDirty(j);
    }
  }
  if (b->inWorld_) world_->removeRigidBody(b->body_.get());
  b->inWorld_ = false;
  for (Collider* c : b->shapes_) {
    c->owner_ = nullptr;
    c->childIndex_ = -1;
    MarkDirty(c);
  }
  b->shapes_.clear();
  // Triggers are attached to a body without being among its shapes_, so the loop above misses them
  // and they have to be found through attached_.
  for (Collider* c : colliders_) {
    if (c->attached_.get() == b) MarkDirty(c);
  }
  std::erase(bodies_, b);
  for (WheelCollider* w : wheels_) {
    if (w->body_.get() == b) w->body_ = nullptr;
  }
}

void PhysicsWorld::MarkDirty(Rigidbody* b) {
  if (!b->registered_) return;
  b->dirty_ = true;
  dirty_ = true;
}

void PhysicsWorld::AddJoint(Joint* j) {
  if (j->registered_) return;
  ResetIfEmpty();
  j->registered_ = true;
  joints_.push_back(j);
  MarkDirty(j);
}

void PhysicsWorld::RemoveJoint(Joint* j) {
  if (!j->registered_) return;
  j->registered_ = false;
  RemoveConstraint(j);
  std::erase(joints_, j);
}

void PhysicsWorld::MarkDirty(Joint* j) {
  if (!j->registered_) return;
  j->dirty_ = true;
  dirty_ = true;
}

void PhysicsWorld::AddWheel(WheelCollider* w) {
  if (w->registered_) return;
  ResetIfEmpty();
  w->registered_ = true;
  wheels_.push_back(w);
}

void PhysicsWorld::RemoveWheel(WheelCollider* w) {
  if (!w->registered_) return;
  w->registered_ = false;
  std::erase(wheels_, w);
}

// ---- structure ------------------------------------------------------------------------------------

void PhysicsWorld::Flush() {
  if (!dirty_) return;
  // Cleared before the work, so a mark made along the way makes the next Flush look again. The
  // order of the passes matters: resolving colliders settles which shapes each body has, and
  // joints need finished bodies. Joints marked by RebuildBody in the first two passes are still
  // built by the last one in this same call.
  dirty_ = false;
  for (size_t i = 0; i < colliders_.size(); ++i) {
    if (colliders_[i]->dirty_) ResolveCollider(colliders_[i]);
  }
  for (size_t i = 0; i < bodies_.size(); ++i) {
    if (bodies_[i]->dirty_) RebuildBody(bodies_[i]);
  }
  // Parents before children: writing a parent's pose after its child's would drag the child along.
  std::stable_sort(bodies_.begin(), bodies_.end(), [](Rigidbody* a, Rigidbody* b) { return a->depth_ < b->depth_; });
  for (size_t i = 0; i < joints_.size(); ++i) {
    if (joints_[i]->dirty_) BuildJoint(joints_[i]);
  }
}

void PhysicsWorld::ResolveCollider(Collider* c) {
  c->dirty_ = false;
  Rigidbody* rb = c->gameObject()->activeInHierarchy() ? c->GetComponentInParent<Rigidbody>() : nullptr;
  if (rb && !rb->registered_) rb = nullptr;
  // A trigger remembers its body in attached_ but gets no owner. It stays out of the compound, so
  // it adds nothing to mass or centre of mass, and has a collision object of its own.
  Rigidbody* owner = c->isTrigger_ ? nullptr : rb;

  if (c->object_) {
    world_->removeCollisionObject(c->object_.get());
    c->object_.reset();
  }
  if (c->owner_ && c->owner_ != owner) {
    std::erase(c->owner_->shapes_, c);
    MarkDirty(c->owner_);
    RebuildBody(c->owner_);  // before the old shape goes
  }
  // Holds the old shape until the function returns. A compound stores plain pointers to its
  // children, so freeing the shape now would leave the owner's compound with a dangling child
  // while RebuildBody takes the body out of the world.
  auto old = std::move(c->shape_);
  c->shape_ = c->BuildShape(Abs(c->transform()->lossyScale()));
  c->attached_ = rb;
  c->owner_ = owner;
  if (owner) {
    if (std::find(owner->shapes_.begin(), owner->shapes_.end(), c) == owner->shapes_.end()) {
      owner->shapes_.push_back(c);
    }
    // The compound still holds the old shape until it is rebuilt right here.
    RebuildBody(owner);
    return;
  }
  c->childIndex_ = -1;
  if (!c->shape_) return;
  c->object_ = std::make_unique<btCollisionObject>();
  btCollisionObject* o = c->object_.get();
  o->setCollisionShape(c->shape_.get());
  o->setWorldTransform(ShapePose(*c));
  o->setFriction(c->friction_);
  o->setRestitution(c->bounciness_);
  o->setUserPointer(static_cast<Component*>(c));
  if (c->isTrigger_) {
    o->setUserIndex(kTrigger);
    o->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // Bullet skips a pair when both objects are inactive. Keeping the trigger awake means a body
    // that falls asleep inside it still counts as touching.
    o->setActivationState(DISABLE_DEACTIVATION);
  } else {
    o->setUserIndex(kStatic);
    o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
  }
  world_->addCollisionObject(o, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  c->lastPos_ = c->transform()->position();
  c->lastRot_ = c->transform()->rotation();
}

void PhysicsWorld::RebuildBody(Rigidbody* b) {
  b->dirty_ = false;
  // Read before the removal below clears inWorld_. It records that the body was already simulated,
  // so the joint loop at the end can tell constraints worth keeping from those to build anew.
  const bool rebuilt = b->body_ != nullptr && b->inWorld_;
  const Vector3 oldCom = b->com_;
  if (b->inWorld_) {
    world_->removeRigidBody(b->body_.get());
    b->inWorld_ = false;
  }
  if (!b->registered_) return;
  Transform* t = b->transform();
  Vector3 pos = t->position();
  Quaternion rot = t->rotation();
  btTransform objTf = Pose(pos, rot);
  btTransform inv = objTf.inverse();
  b->depth_ = 0;
  for (Transform* p = t->parent(); p; p = p->parent()) ++b->depth_;

  std::erase_if(b->shapes_, [](Collider* c) { return !c->shape_; });
  // Centre of mass from the shapes (box volume weighted) unless set.
  if (!b->comSet_) {
    btVector3 sum(0, 0, 0);
    btScalar total = 0;
    for (Collider* c : b->shapes_) {
      btTransform local = inv * ShapePose(*c);
      btVector3 lo, hi;
      c->shape_->getAabb(local, lo, hi);
      btVector3 e = hi - lo;
      btScalar vol = std::max<btScalar>(e.x() * e.y() * e.z(), 1e-6f);
      sum += (lo + hi) * 0.5f * vol;
      total += vol;
    }
    b->com_ = total > 0 ? FromBt(sum / total) : Vector3::zero;
  }
  btVector3 com = ToBt(b->com_);
  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b->shapes_.size()));
  for (size_t i = 0; i < b->shapes_.size(); ++i) {
    Collider* c = b->shapes_[i];
    btTransform local = inv * ShapePose(*c);
    // Bullet takes a body's origin to be its centre of mass, so the children are moved back by com
    // here and bodyTf is moved forward by it. The shapes end up where the transforms put them.
    local.setOrigin(local.getOrigin() - com);
    compound->addChildShape(local, c->shape_.get());
    c->childIndex_ = static_cast<int>(i);
  }

  btVector3 inertia(0, 0, 0);
  bool kinematic = b->isKinematic_;
  // Bullet reads a mass of zero as immovable. That suits a kinematic body, while the floor keeps a
  // dynamic body with zero mass movable.
  btScalar mass = kinematic ? 0.f : std::max(b->mass_, 1e-7f);
  if (!kinematic) {
    if (compound->getNumChildShapes() > 0) {
      compound->calculateLocalInertia(mass, inertia);
    } else {
      // A compound without children has no extent to derive inertia from, so a tenth of the mass
      // is used per axis: mass 2 gives 0.2. Zero would stop the body from turning at all.
      inertia.setValue(mass * 0.1f, mass * 0.1f, mass * 0.1f);
    }
  }
  btTransform bodyTf = objTf * btTransform(btQuaternion::getIdentity(), com);
  if (!b->body_) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, compound.get(), inertia);
    b->body_ = std::make_unique<btRigidBody>(info);
    b->body_->setLinearVelocity(ToBt(b->preVel_));
  } else {
    b->body_->setCollisionShape(compound.get());
    b->body_->setMassProps(mass, inertia);
  }
  // The old compound is freed by this assignment, which has to come after the body has been given
  // the new one.
  b->compound_ = std::move(compound);
  btRigidBody* body = b->body_.get();
  body->setUserPointer(static_cast<Component*>(b));
  body->setUserIndex(kBody);
  body->setWorldTransform(bodyTf);
  body->setInterpolationWorldTransform(bodyTf);
  body->updateInertiaTensor();
  int flags = body->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (kinematic) {
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    body->setActivationState(DISABLE_DEACTIVATION);
  } else if (body->getActivationState() == DISABLE_DEACTIVATION) {
    // setActivationState refuses to leave DISABLE_DEACTIVATION, so a body that has stopped being
    // kinematic needs the forced call before it can sleep again.
    body->forceActivationState(ACTIVE_TAG);
  }
  body->setCollisionFlags(flags);
  body->setFlags(b->useGravity_ ? 0 : BT_DISABLE_WORLD_GRAVITY);
  if (!b->shapes_.empty()) {
    // A Bullet body has one friction and one restitution for the whole compound, so the first
    // shape's values stand for all of them. Without shapes the previous values remain.
    body->setFriction(b->shapes_.front()->friction_);
    body->setRestitution(b->shapes_.front()->bounciness_);
  }
  b->ApplyDamping();
  b->ApplyCcd();
  b->ApplyConstraints();
  world_->addRigidBody(body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  // The flag stops addRigidBody from applying the world's gravity but does not clear gravity the
  // body already had, as when useGravity_ has just been turned off.
  if (!b->useGravity_) body->setGravity(btVector3(0, 0, 0));
  if (!kinematic) body->activate(true);
  b->inWorld_ = true;
  b->lastPos_ = pos;
  b->lastRot_ = rot;
  // Joints on this body keep their constraint, so a hinge keeps its zero angle and its limits; their
  // frames, kept in the centre-of-mass frame, move with the centre.
  const btVector3 shift = ToBt(b->com_ - oldCom);
  for (Joint* j : joints_) {
    // A live constraint on a body that was already in the world is shifted in place. Otherwise a
    // joint of this body is dropped and marked, and so is any joint that has no constraint yet,
    // since this body may be the one it was waiting for.
    if (j->constraint_ && rebuilt && (j->builtSelf_ == b || j->builtOther_ == b)) {
      j->ShiftFrames(j->builtSelf_ == b ? shift : btVector3(0, 0, 0), j->builtOther_ == b ? shift : btVector3(0, 0, 0));
    } else if (j->builtSelf_ == b || j->builtOther_ == b || !j->constraint_) {
      RemoveConstraint(j);
      MarkDirty(j);
    }
  }
}

void PhysicsWorld::RemoveConstraint(Joint* j) {
  if (j->constraint_) {
    world_->removeConstraint(j->constraint_.get());
    j->constraint_.reset();
  }
  j->builtSelf_ = j->builtOther_ = nullptr;
}

void PhysicsWorld::BuildJoint(Joint* j) {
  j->dirty_ = false;
  RemoveConstraint(j);
  if (!j->registered_ || j->broken_) return;
  Rigidbody* self = j->GetComponent<Rigidbody>();
  // The joint is left clean but unbuilt here. RebuildBody marks joints without a constraint, so
  // the attempt is repeated once a body is rebuilt.
  if (!self || !self->Live()) return;
  Rigidbody* other = j->connected_.get();
  if (other && !other->Live()) other = nullptr;
  if (other == self) other = nullptr;
  auto c = j->Build(*self, other);
  if (!c) return;
  // Bullet compares impulses, so the force is multiplied by the step: a break force of 100 at a
  // step of 0.02 gives a threshold of 2. An infinite force maps to Bullet's own infinity, which
  // leaves the joint unbreakable.
  float threshold = j->breakForce_ * dt_;
  c->setBreakingImpulseThreshold(std::isfinite(threshold) ? threshold : SIMD_INFINITY);
  world_->addConstraint(c.get(), !j->enableCollision);
  j->constraint_ = std::move(c);
  j->builtSelf_ = self;
  j->builtOther_ = other;
  j->Apply();
}

// ---- stepping -------------------------------------------------------------------------------------

void PhysicsWorld::Sync() {
  Flush();
  for (Rigidbody* b : bodies_) SyncPose(b);
  for (Collider* c : colliders_) {
    if (!c->object_) continue;
    Transform* t = c->transform();
    Vector3 pos = t->position();
    Quaternion rot = t->rotation();
    if (Same(pos, c->lastPos_) && Same(rot, c->lastRot_)) continue;
    c->object_->setWorldTransform(ShapePose(*c));
    c->lastPos_ = pos;
    c->lastRot_ = rot;
  }
}

void PhysicsWorld::SyncBody(Rigidbody* b) {
  Flush();
  SyncPose(b);
}

void PhysicsWorld::SyncPose(Rigidbody* b) {
  // Kinematic bodies are left to SyncIn, which needs Bullet's old pose to work out their velocity.
  // Moving them here would make that velocity zero.
  if (!b->Live() || b->isKinematic_) return;
  Transform* t = b->transform();
  Vector3 pos = t->position();
  Quaternion rot = t->rotation();
  if (Same(pos, b->lastPos_) && Same(rot, b->lastRot_)) return;
  btTransform tf = Pose(pos, rot) * btTransform(btQuaternion::getIdentity(), ToBt(b->com_));
  b->body_->setWorldTransform(tf);
  // Setting both poses makes this a teleport rather than a motion Bullet could interpolate. The
  // activate call below wakes a sleeping body, which would otherwise hang at its new place.
  b->body_->setInterpolationWorldTransform(tf);
  b->body_->activate(true);
  b->lastPos_ = pos;
  b->lastRot_ = rot;
}

void PhysicsWorld::SyncIn(float dt) {
  Sync();
  if (dt != dt_) {
    dt_ = dt;
    for (Rigidbody* b : bodies_) {
      if (b->Live()) b->ApplyDamping();
    }
    for (Joint* j : joints_) MarkDirty(j);  // break thresholds are per step
    // The joints were marked after the flush inside Sync, so a second one is needed for the new
    // thresholds to hold in this very step.
    Flush();
  }
  for (Rigidbody* b : bodies_) {
    if (!b->Live()) continue;
    btRigidBody* body = b->body_.get();
    if (b->isKinematic_) {
      Transform* t = b->transform();
      // A pending move target wins over the transform and is used for one step. The transform is
      // brought to the target below, and the velocity derived from the change of pose is what lets
      // a moving kinematic body push others.
      Vector3 pos = b->hasMoveTarget_ ? b->movePos_ : t->position();
      Quaternion rot = b->hasMoveTarget_ ? b->moveRot_ : t->rotation();
      btTransform tf = Pose(pos, rot) * btTransform(btQuaternion::getIdentity(), ToBt(b->com_));
      btVector3 lin, ang;
      btTransformUtil::calculateVelocity(body->getWorldTransform(), tf, dt, lin, ang);
      // Bullet derives the same velocity from the interpolation pose when it saves kinematic state.
      body->setInterpolationWorldTransform(body->getWorldTransform());
      body->setWorldTransform(tf);
      b->preVel_ = FromBt(lin);
      if (b->hasMoveTarget_) {
        t->SetPositionAndRotation(pos, rot);
        b->hasMoveTarget_ = false;
      }
      b->lastPos_ = t->position();
      b->lastRot_ = t->rotation();
      continue;
    }
    btVector3 w = body->getAngularVelocity();
    btScalar maxW = b->maxAngularVelocity_;
    // Scaling the whole vector caps the speed and keeps the axis. With a limit of 7, a spin of
    // length 14 is multiplied by 0.5. The length cannot be zero here, because its square is
    // greater than a square.
    if (w.length2() > maxW * maxW) body->setAngularVelocity(w * (maxW / w.length()));
    b->preVel_ = FromBt(body->getLinearVelocity());
  }
}

void PhysicsWorld::SyncOut() {
  for (Rigidbody* b : bodies_) {
    // A sleeping body has not moved, so its transform is left alone. Kinematic bodies follow their
    // transform and have nothing to write back.
    if (!b->Live() || b->isKinematic_ || !b->body_->isActive()) continue;
    const btTransform& tf = b->body_->getWorldTransform();
    Quaternion rot = FromBt(tf.getRotation());
    // Undoes the centre-of-mass offset applied on the way in. With com_ at (0, 1, 0) and no
    // rotation, a Bullet origin at y = 5 puts the transform at y = 4.
    Vector3 pos = FromBt(tf.getOrigin()) - rot * b->com_;
    Transform* t = b->transform();
    t->SetPositionAndRotation(pos, rot);
    // Read back from the transform rather than copied from pos, since a child's world pose may
    // come back slightly rounded. SyncPose compares exactly and would take that rounding for an
    // outside move, resetting the pose and waking the body.
    b->lastPos_ = t->position();
    b->lastRot_ = t->rotation();
  }
}

void PhysicsWorld::Step(float dt) {
  // Written as a negation so that NaN is turned away along with zero and negative steps.
  if (!(dt > 0.f)) return;
  SyncIn(dt);
  // One internal step of exactly dt: the loop already runs at the fixed step.
  world_->stepSimulation(dt, 0, dt);
  ++steps_;
  SyncOut();
  Report();
}

// ---- wheels ---------------------------------------------------------------------------------------

namespace {

// Collects the objects whose boxes meet the box around a body's wheel rays; never the body itself, nor
// what a wheel's ray cannot hit (triggers, objects of nothing, destroyed colliders).
struct Candidates : btBroadphaseAabbCallback {
  Candidates(std::vector<const btCollisionObject*>& out, const btCollisionObject* self) : out_(out), self_(self) {}
  bool process(const btBroadphaseProxy* proxy) override {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const int kind = o->getUserIndex();
    if (o == self_ || kind == kNone || kind == kTrigger) return true;
    if (!static_cast<const Component*>(o->getUserPointer())->IsAlive()) return true;
    out_.push_back(o);
    return true;
  }
  std::vector<const btCollisionObject*>& out_;
  const btCollisionObject* self_;
};

}  // namespace

bool PhysicsWorld::GroupsCurrent() const {
  // This comparison comes first because it also ensures that groupOf_ has one entry per wheel
  // before the loop indexes it.
  if (groupedWheels_ != wheels_) return false;
  for (size_t i = 0; i < wheels_.size(); ++i) {
    const int g = groupOf_[i];
    if (wheels_[i]->body_.get() != (g < 0 ? nullptr : groupBodies_[static_cast<size_t>(g)])) return false;
  }
  return true;
}

void PhysicsWorld::GroupWheels() {
  // Wheels grouped by body, in the order of their first wheel; kept while no wheel comes, goes or
  // changes body.
  if (GroupsCurrent()) return;
  groupedWheels_ = wheels_;
  groupBodies_.clear();
  groupOf_.assign(wheels_.size(), -1);
  for (size_t i = 0; i < wheels_.size(); ++i) {
    Rigidbody* b = wheels_[i]->body_.get();
    if (!b) continue;
    auto it = std::find(groupBodies_.begin(), groupBodies_.end(), b);
    groupOf_[i] = static_cast<int>(it - groupBodies_.begin());
    if (it == groupBodies_.end()) groupBodies_.push_back(b);
  }
  // Members of each group side by side, in wheel order (a counting sort).
  const size_t groups = groupBodies_.size();
  // Counts go one slot to the right, so the running sum turns them into start offsets. Wheels in
  // groups 0, 1, 0 and -1 give counts {0, 2, 1} and then starts {0, 2, 3}; members_ becomes wheels
  // 0, 2, 1, and the wheel without a body is left out. Group g spans groupStart_[g] up to but not
  // including groupStart_[g + 1].
  groupStart_.assign(groups + 1, 0);
  for (int g : groupOf_) {
    if (g >= 0) ++groupStart_[static_cast<size_t>(g) + 1];
  }
  for (size_t g = 0; g < groups; ++g) groupStart_[g + 1] += groupStart_[g];
  members_.resize(static_cast<size_t>(groupStart_[groups]));
  groupFill_.assign(groupStart_.begin(), groupStart_.end() - 1);
  for (size_t i = 0; i < wheels_.size(); ++i) {
    if (groupOf_[i] >= 0) members_[static_cast<size_t>(groupFill_[static_cast<size_t>(groupOf_[i])]++)] = wheels_[i];
  }
}

void PhysicsWorld::UpdateWheels(btScalar dt) {
  if (wheels_.empty()) return;
  // Each body's pose is read once, its wheel rays share one broadphase query, and its grounded wheels
  // are counted once.
  GroupWheels();
  const size_t groups = groupBodies_.size();
  const float gravity = Physics::gravity().magnitude();
  groupGrounded_.assign(groups, 0);
  for (size_t g = 0; g < groups; ++g) {
    Rigidbody* b = groupBodies_[g];
    const int first = groupStart_[g], last = groupStart_[g + 1];
    if (!b->Live()) {
      for (int k = first; k < last; ++k) members_[static_cast<size_t>(k)]->Unground();
      continue;
    }
    const btTransform& tf = b->body_->getWorldTransform();
    const btMatrix3x3& basis = tf.getBasis();
    // Steps back from the centre of mass to the object's own origin, the same correction as in
    // SyncOut, and passes that origin to PlaceRay.
    const btVector3 origin = tf.getOrigin() - basis * ToBt(b->com_);
    // Starts as an inside-out box, so the first ray's end points replace both corners. It is still
    // inside out if no ray was placed, hence the early exit before the broadphase query.
    btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
    int placed = 0;
    for (int k = first; k < last; ++k) {
      WheelCollider* w = members_[static_cast<size_t>(k)];
      w->wheelsOnBody_ = last - first;
      if (!w->PlaceRay(origin, basis)) {
        w->Unground();
        continue;
      }
      ++placed;
      lo.setMin(ToBt(w->rayFrom_));
      lo.setMin(ToBt(w->rayTo_));
      hi.setMax(ToBt(w->rayFrom_));
      hi.setMax(ToBt(w->rayTo_));
    }
    if (placed == 0) continue;
    candidates_.clear();
    Candidates found(candidates_, b->body_.get());
    world_->getBroadphase()->aabbTest(lo, hi, found);
    for (int k = first; k < last; ++k) {
      WheelCollider* w = members_[static_cast<size_t>(k)];
      if (!w->placed_) continue;
      w->CastAmong(candidates_);
      groupGrounded_[g] += w->grounded_ ? 1 : 0;
    }
  }
  // A second pass, because Simulate needs the finished grounded count of its body. Going by
  // wheels_ rather than by group keeps the wheels in registration order.
  for (size_t i = 0; i < wheels_.size(); ++i) {
    WheelCollider* w = wheels_[i];
    const int g = groupOf_[i];
    if (g < 0) {
      w->Unground();
      continue;
    }
    Rigidbody* b = groupBodies_[static_cast<size_t>(g)];
    if (!b->Live() || b->isKinematic_) continue;
    // The count is raised to at least 1, so a body with no grounded wheel does not pass zero on to
    // Simulate.
    w->Simulate(dt, std::max(groupGrounded_[static_cast<size_t>(g)], 1), gravity);
  }
  // Runs after the whole loop above, so what a wheel holds back for ApplyPending cannot affect
  // another wheel's Simulate in the same step.
  for (WheelCollider* w : wheels_) w->ApplyPending();
}

}  // namespace engine
