#include "engine/physics/SweptWorld.h"

#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace engine {

namespace {

// Less than this much of the move into a surface is left to the contact solver.
constexpr btScalar kAllowedPenetration = 0.04f;
// How far a stopped body is left inside what it met.
constexpr btScalar kContactDepth = 0.06f;

// First surface met by a child shape moving along the body's step: not the body itself, nor what it
// may not touch, nor one it only grazes.
struct Sweep : btCollisionWorld::ClosestConvexResultCallback {
  Sweep(const btCollisionObject* me, const btVector3& motion)
      : ClosestConvexResultCallback(btVector3(0, 0, 0), motion), me_(me), motion_(motion) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o == me_ || !o->hasContactResponse() || !me_->checkCollideWith(o)) return false;
    // Walls, floors and other fast bodies; loose debris is the solver's.
    if (!o->isStaticOrKinematicObject() && o->getCcdSquareMotionThreshold() <= 0) return false;
    return PhysicsWorld::Allowed(me_, o);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    btScalar into = -n.dot(motion_) * (1 - r.m_hitFraction);
    // A body already touching at the start stays put only when it moves well into the other.
    if (into <= kAllowedPenetration) return m_closestHitFraction;
    r.m_hitNormalLocal = n;
    return ClosestConvexResultCallback::addSingleResult(r, true);
  }
  const btCollisionObject* me_;
  btVector3 motion_;
};

}  // namespace

void SweptWorld::integrateTransforms(btScalar timeStep) {
  starts_.resize(static_cast<size_t>(m_nonStaticRigidBodies.size()));
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    starts_[static_cast<size_t>(i)] = m_nonStaticRigidBodies[i]->getWorldTransform();
  }
  btDiscreteDynamicsWorld::integrateTransforms(timeStep);
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody& b = *m_nonStaticRigidBodies[i];
    if (!b.isActive() || b.isStaticOrKinematicObject() || b.getCcdSquareMotionThreshold() <= 0) continue;
    if (!b.getCollisionShape()->isCompound()) continue;  // Bullet sweeps convex bodies itself
    const btTransform& start = starts_[static_cast<size_t>(i)];
    btTransform end = b.getWorldTransform();
    if ((end.getOrigin() - start.getOrigin()).length2() <= b.getCcdSquareMotionThreshold()) continue;
    Clamp(b, start, end);
  }
}

void SweptWorld::Clamp(btRigidBody& body, const btTransform& start, const btTransform& end) {
  auto* compound = static_cast<btCompoundShape*>(body.getCollisionShape());
  const btVector3 motion = end.getOrigin() - start.getOrigin();
  btScalar best = 1;
  for (int c = 0; c < compound->getNumChildShapes(); ++c) {
    btCollisionShape* child = compound->getChildShape(c);
    if (!child->isConvex()) continue;
    const btTransform& local = compound->getChildTransform(c);
    Sweep hit(&body, motion);
    convexSweepTest(static_cast<btConvexShape*>(child), start * local, end * local, hit, 0);
    if (hit.hasHit() && hit.m_closestHitFraction < best) best = hit.m_closestHitFraction;
  }
  if (best >= 1) return;
  // Stop just inside the surface, so that the next step finds the contact and its solver takes out the
  // velocity into it (the velocity is left alone here). Sliding on along the surface instead could push
  // the body into a third one, such as the floor.
  best = std::min<btScalar>(1, best + kContactDepth / motion.length());
  btTransform clamped = end;
  clamped.setOrigin(start.getOrigin() + motion * best);
  body.setWorldTransform(clamped);
  body.setInterpolationWorldTransform(clamped);
}

}  // namespace engine
