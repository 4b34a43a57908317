/*
 * Answers ray queries over the physics world, testing boxes with an exact slab test and leaving
 * other shapes to Bullet. RayTest takes its candidates from the broadphase and RayTestAmong from
 * the caller's list; both filter with the callback's needsCollision and hand the object to
 * TestShape. That unpacks compounds and reports hits with the child's index. The callback's
 * m_closestHitFraction is the shared state: it lets farther hits be dropped.
 */
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayBox.h"

namespace engine {

bool detail::SegmentBox(const btVector3& from, const btVector3& to, const btTransform& pose, const btVector3& h,
                btScalar& fraction, btVector3& normal) {
  // Works in the box's own frame, where the faces are axis-aligned. The fraction along the segment
  // is the same there as in world space.
  btTransform inv = pose.inverse();
  btVector3 p = inv * from, d = inv * to - p;
  btScalar enter = -1, exit = 1;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    // Parallel to this pair of faces: dividing by d would blow up, and the segment is either
    // between them all the way or misses.
    if (std::fabs(d[i]) < btScalar(1e-12)) {
      if (std::fabs(p[i]) > h[i]) return false;
      continue;
    }
    // Fractions at which the segment crosses the two faces. From x = -5 to 5 with h = 1: a = 4/10
    // = 0.4 and b = 0.6, so it enters at 0.4 with normal -x.
    btScalar a = (-h[i] - p[i]) / d[i], b = (h[i] - p[i]) / d[i];
    if (a > b) std::swap(a, b);
    if (a > enter) {
      enter = a;
      axis = i;
    }
    exit = std::min(exit, b);
    if (enter > exit) return false;
  }
  // A negative entry means the segment starts inside the box or already past it.
  if (axis < 0 || enter < 0 || enter > 1) return false;
  btVector3 n(0, 0, 0);
  n[axis] = d[axis] > 0 ? -1 : 1;
  fraction = enter;
  normal = pose.getBasis() * n;
  return true;
}

void detail::AimBroadphaseRay(btBroadphaseRayCallback& cb, const btVector3& from, const btVector3& to) {
  // The points must differ, since the direction is normalised. For (0,0,0) to (0,-10,0) the
  // inverse is (large, -1, large), the signs are 0, 1, 0 and the length is 10.
  btVector3 d = (to - from).normalized();
  for (int i = 0; i < 3; ++i) cb.m_rayDirectionInverse[i] = d[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : 1 / d[i];
  cb.m_signs[0] = cb.m_rayDirectionInverse[0] < 0;
  cb.m_signs[1] = cb.m_rayDirectionInverse[1] < 0;
  cb.m_signs[2] = cb.m_rayDirectionInverse[2] < 0;
  cb.m_lambda_max = d.dot(to - from);
}

namespace {
using detail::SegmentBox;

// Passes a compound child's hits on with the child's index, as Bullet does for whole compounds.
struct ChildHits : btCollisionWorld::RayResultCallback {
  ChildHits(btCollisionWorld::RayResultCallback& out, int child) : out_(out), child_(child) {
    // Starting from the outer callback's fraction lets Bullet drop child hits behind one already
    // found.
    m_closestHitFraction = out.m_closestHitFraction;
    m_flags = out.m_flags;
  }
  bool needsCollision(btBroadphaseProxy* p) const override { return out_.needsCollision(p); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // Replaces any shape info Bullet sent, such as a mesh triangle, with the child index. It lives
    // only for this call, so a receiver has to copy the index.
    btCollisionWorld::LocalShapeInfo info{-1, child_};
    btCollisionWorld::LocalRayResult mine(r.m_collisionObject, &info, r.m_hitNormalLocal, r.m_hitFraction);
    btScalar f = out_.addSingleResult(mine, normalInWorldSpace);
    m_closestHitFraction = out_.m_closestHitFraction;
    return f;
  }
  btCollisionWorld::RayResultCallback& out_;
  int child_;
};

// A child of -1 means the object's shape stands alone; hits then carry no shape info from here.
void TestShape(const btVector3& from, const btVector3& to, const btCollisionObject* o, const btCollisionShape* shape,
               const btTransform& pose, int child, btCollisionWorld::RayResultCallback& cb) {
  if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
    btScalar f;
    btVector3 n;
    if (!SegmentBox(from, to, pose, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), f, n)) return;
    if (f > cb.m_closestHitFraction) return;
    btCollisionWorld::LocalShapeInfo info{-1, child};
    btCollisionWorld::LocalRayResult r(o, child >= 0 ? &info : nullptr, n, f);
    cb.addSingleResult(r, true);
    return;
  }
  if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
    auto* compound = static_cast<const btCompoundShape*>(shape);
    for (int i = 0; i < compound->getNumChildShapes(); ++i) {
      TestShape(from, to, o, compound->getChildShape(i), pose * compound->getChildTransform(i), i, cb);
    }
    return;
  }
  btTransform a(btQuaternion::getIdentity(), from), b(btQuaternion::getIdentity(), to);
  if (child < 0) {
    btCollisionWorld::rayTestSingle(a, b, const_cast<btCollisionObject*>(o), shape, pose, cb);
    return;
  }
  ChildHits hits(cb, child);
  btCollisionWorld::rayTestSingle(a, b, const_cast<btCollisionObject*>(o), shape, pose, hits);
}

struct Broadphase : btBroadphaseRayCallback {
  Broadphase(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& cb)
      : from_(from), to_(to), cb_(cb) {
    detail::AimBroadphaseRay(*this, from, to);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    // Nothing can be nearer than fraction 0, so remaining candidates are skipped.
    if (cb_.m_closestHitFraction == btScalar(0)) return false;
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (cb_.needsCollision(o->getBroadphaseHandle())) {
      TestShape(from_, to_, o, o->getCollisionShape(), o->getWorldTransform(), -1, cb_);
    }
    return true;
  }
  btVector3 from_, to_;
  btCollisionWorld::RayResultCallback& cb_;
};

}  // namespace

void PhysicsWorld::RayTestAmong(const btVector3& from, const btVector3& to,
                                const std::vector<const btCollisionObject*>& objects,
                                btCollisionWorld::RayResultCallback& cb) {
  for (const btCollisionObject* o : objects) {
    if (cb.m_closestHitFraction == btScalar(0)) return;
    if (cb.needsCollision(const_cast<btBroadphaseProxy*>(o->getBroadphaseHandle()))) {
      TestShape(from, to, o, o->getCollisionShape(), o->getWorldTransform(), -1, cb);
    }
  }
}

// Uses the poses Bullet holds now; pending changes are not applied here, so Sync() has to come
// first.
void PhysicsWorld::RayTest(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& cb) {
  Broadphase broad(from, to, cb);
  world_->getBroadphase()->rayTest(from, to, broad);
}

}  // namespace engine
