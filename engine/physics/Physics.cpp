/*
 * Answers ray, sphere-sweep and overlap queries against the Bullet world, and holds gravity and
 * the table of layers that may collide. A query calls Sync, builds a QueryFilter and passes a
 * callback object to Bullet. The callback maps Bullet objects back to colliders, filters them and
 * gathers hits. Bullet reports distance as a fraction of the cast, so callers multiply it by the
 * cast length afterwards.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using detail::FromBt;
using detail::ToBt;

namespace {

// Kept beside Bullet's own value so that gravity() can answer without the world; SetGravity writes
// both.
Vector3 g_gravity{0.f, -9.81f, 0.f};

// Row a has bit b set when layers a and b collide. The table is filled on first use, with each
// layer colliding with all 32.
std::array<std::uint32_t, 32>& Matrix() {
  static std::array<std::uint32_t, 32> m = [] {
    std::array<std::uint32_t, 32> all{};
    all.fill(0xffffffffu);
    return all;
  }();
  return m;
}

constexpr float kFar = 100000.f;  // stands in for an infinite cast

// Which colliders a query may hit.
struct QueryFilter {
  int mask;
  bool triggers;
  // Runs on whole objects before any shape is tested. The user pointer is read as a Component, so
  // an object with a nonzero user index must carry one.
  bool Object(const btCollisionObject* o) const {
    if (o->getUserIndex() == 0) return false;
    return static_cast<Component*>(o->getUserPointer())->IsAlive();
  }
  bool Hit(const Collider* c) const {
    if (!c || !c->IsAlive()) return false;
    int layer = c->gameObject()->layer();
    if (layer == Physics::IgnoreRaycastLayer) return false;
    // The cast to unsigned keeps a mask of -1 well behaved under the shift. A mask of 0x100 lets
    // through layer 8 alone. The ignore-raycast layer was already refused above, whatever the mask
    // says.
    if (!((static_cast<std::uint32_t>(mask) >> layer) & 1u)) return false;
    return triggers || !c->isTrigger();
  }
};

// Collide includes triggers outright, and UseGlobal follows queriesHitTriggers at the time of the
// query.
QueryFilter MakeFilter(int mask, QueryTriggerInteraction q) {
  bool triggers = q == QueryTriggerInteraction::Collide ||
                  (q == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers);
  return {mask, triggers};
}

// For a compound, Bullet puts the child's index in the triangle field; -1 means it gave no part.
int ChildOf(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

struct RayAll : btCollisionWorld::RayResultCallback {
  RayAll(QueryFilter f, const btVector3& from, const btVector3& to) : filter(f), from(from), to(to) {
    // For shapes other than boxes: the default sub-simplex cast is the less accurate one.
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  bool needsCollision(btBroadphaseProxy* p) const override {
    return filter.Object(static_cast<btCollisionObject*>(p->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    Collider* c = PhysicsWorld::ColliderOf(r.m_collisionObject, ChildOf(r.m_localShapeInfo));
    // A refused hit returns the fraction unchanged, so an ignored collider does not hide what lies
    // behind it.
    if (!filter.Hit(c)) return m_closestHitFraction;
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    RaycastHit h;
    h.point = FromBt(from.lerp(to, r.m_hitFraction));
    h.normal = FromBt(n.normalized());
    h.distance = r.m_hitFraction;  // scaled to metres by the caller
    h.collider = c;
    hits.push_back(h);
    m_collisionObject = r.m_collisionObject;
    // Shrinking the fraction lets Bullet skip anything farther. When all hits are wanted it stays
    // as it was, so that farther ones are still reported.
    if (closestOnly) m_closestHitFraction = r.m_hitFraction;
    return closestOnly ? r.m_hitFraction : m_closestHitFraction;
  }
  QueryFilter filter;
  btVector3 from, to;
  bool closestOnly = false;
  std::vector<RaycastHit> hits;
};

struct SweepClosest : btCollisionWorld::ConvexResultCallback {
  explicit SweepClosest(QueryFilter f) : filter(f) {}
  bool needsCollision(btBroadphaseProxy* p) const override {
    return filter.Object(static_cast<btCollisionObject*>(p->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    Collider* c = PhysicsWorld::ColliderOf(r.m_hitCollisionObject, ChildOf(r.m_localShapeInfo));
    if (!filter.Hit(c)) return m_closestHitFraction;
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // Bullet compares later candidates with this fraction, so a later accepted hit is a nearer one
    // and may overwrite the stored result.
    m_closestHitFraction = r.m_hitFraction;
    hit.point = FromBt(r.m_hitPointLocal);
    hit.normal = FromBt(n.normalized());
    hit.distance = r.m_hitFraction;
    hit.collider = c;
    return r.m_hitFraction;
  }
  QueryFilter filter;
  RaycastHit hit;
};

struct Overlap : btCollisionWorld::ContactResultCallback {
  Overlap(QueryFilter f, const btCollisionObject* probe) : filter(f), probe(probe) {}
  bool needsCollision(btBroadphaseProxy* p) const override {
    return filter.Object(static_cast<btCollisionObject*>(p->m_clientObject));
  }
  btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // Bullet may list the probe on either side, so the other object and its child index must be
    // taken from the same side.
    bool first = w0->getCollisionObject() == probe;
    const btCollisionObject* o = first ? w1->getCollisionObject() : w0->getCollisionObject();
    Collider* c = PhysicsWorld::ColliderOf(o, first ? index1 : index0);
    // Bullet reports contact points, and one collider can give several, hence the search before
    // adding.
    if (filter.Hit(c) && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return 0;
  }
  QueryFilter filter;
  const btCollisionObject* probe;
  std::vector<Collider*> found;
};

// Shared by the single and the all-hits ray casts. A zero direction or a distance that is not
// positive, NaN included, returns false and leaves out untouched.
bool Ray(const Vector3& origin, const Vector3& direction, float maxDistance, int mask, QueryTriggerInteraction q,
         bool closest, std::vector<RaycastHit>& out) {
  Vector3 dir = direction.normalized();
  if (dir.sqrMagnitude() == 0.f || !(maxDistance > 0.f)) return false;
  float len = std::min(maxDistance, kFar);
  PhysicsWorld& w = PhysicsWorld::Get();
  w.Sync();
  btVector3 from = ToBt(origin), to = ToBt(origin + dir * len);
  RayAll cb(MakeFilter(mask, q), from, to);
  cb.closestOnly = closest;
  w.RayTest(from, to, cb);
  // With a length of 40, a fraction of 0.25 becomes 10 metres.
  for (auto& h : cb.hits) h.distance *= len;
  // Even a closest-only cast can gather several hits as it narrows down. Sorting first makes the
  // first entry met for a collider its nearest, which the loop below depends on.
  std::sort(cb.hits.begin(), cb.hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  // One hit per collider, the nearest.
  out.clear();
  for (const auto& h : cb.hits) {
    if (std::none_of(out.begin(), out.end(), [&](const RaycastHit& o) { return o.collider == h.collider; })) {
      out.push_back(h);
    }
  }
  return !out.empty();
}

}  // namespace

bool Physics::queriesHitTriggers = true;

// A hit without a collider gives no body and no transform.
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

Vector3 Physics::gravity() { return g_gravity; }

void Physics::SetGravity(const Vector3& g) {
  g_gravity = g;
  PhysicsWorld::Get().bt().setGravity(ToBt(g));
}

// Both rows are changed so that the table reads the same in either order: ignoring 3 and 8 clears
// bit 8 in row 3 and bit 3 in row 8. Layers outside 0 to 31 are left alone, since they would index
// past the table.
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return;
  auto& m = Matrix();
  if (ignore) {
    m[a] &= ~(1u << b);
    m[b] &= ~(1u << a);
  } else {
    m[a] |= 1u << b;
    m[b] |= 1u << a;
  }
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return !((Matrix()[a] >> b) & 1u);
}

// A layer outside the table gets an empty mask, which matches no layer.
std::uint32_t Physics::CollisionMaskOf(int layer) { return layer < 0 || layer > 31 ? 0u : Matrix()[layer]; }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction q) {
  std::vector<RaycastHit> hits;
  // On a miss the caller's hit keeps its old contents.
  if (!Ray(origin, direction, maxDistance, layerMask, q, true, hits)) return false;
  hit = hits.front();
  return true;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask, q);
}

bool Physics::Linecast(const Vector3& from, const Vector3& to, RaycastHit& hit, int layerMask,
                       QueryTriggerInteraction q) {
  // The length is passed separately because Ray normalizes the direction. Two equal points give a
  // zero direction and so no hit.
  return Raycast(from, to - from, hit, Vector3::Distance(from, to), layerMask, q);
}

// Results come nearest first with one hit per collider, and the list is empty on a miss.
std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction q) {
  std::vector<RaycastHit> hits;
  Ray(origin, direction, maxDistance, layerMask, q, false, hits);
  return hits;
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction q) {
  Vector3 dir = direction.normalized();
  if (dir.sqrMagnitude() == 0.f || !(maxDistance > 0.f) || !(radius > 0.f)) return false;
  float len = std::min(maxDistance, kFar);
  PhysicsWorld& w = PhysicsWorld::Get();
  w.Sync();
  btSphereShape sphere(radius);
  btTransform from(btQuaternion::getIdentity(), ToBt(origin));
  btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * len));
  SweepClosest cb(MakeFilter(layerMask, q));
  w.bt().convexSweepTest(&sphere, from, to, cb);
  if (!cb.hit.collider) return false;
  hit = cb.hit;
  // This is how far the sphere's centre travels, not the distance to the contact point. Over a
  // length of 10, a fraction of 0.3 gives 3 metres.
  hit.distance *= len;
  return true;
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction q) {
  PhysicsWorld& w = PhysicsWorld::Get();
  w.Sync();
  if (!(radius > 0.f)) return {};
  btSphereShape sphere(radius);
  // The probe lives on the stack and is never added to the world; contactTest only needs it and
  // its shape during the call.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
  Overlap cb(MakeFilter(layerMask, q), &probe);
  w.bt().contactTest(&probe, cb);
  // Colliders come in the order Bullet met them, not by distance.
  return cb.found;
}

}  // namespace engine
