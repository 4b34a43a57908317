#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

// A dent moves a few points of a car's low-poly hull: they move in the shape the body already holds.
// Contact algorithms read the shape afresh on every test, so nothing else needs telling.
namespace engine {

using detail::ToBt;

bool PhysicsWorld::RefitHull(MeshCollider& c, std::span<const int> moved) {
  const std::shared_ptr<Mesh>& mesh = c.sharedMesh();
  if (!c.registered_ || c.dirty_ || !c.convex() || !mesh || !c.shape_) return false;
  if (c.shape_->getShapeType() != CONVEX_HULL_SHAPE_PROXYTYPE) return false;
  auto* hull = static_cast<btConvexHullShape*>(c.shape_.get());
  if (hull->getNumPoints() != mesh->vertexCount()) return false;  // reduced to its corners: no mapping
  const Vector3 s = c.transform()->lossyScale();
  const Vector3 scale{std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
  btVector3* points = hull->getUnscaledPoints();
  for (int i : moved) {
    if (i >= 0 && i < hull->getNumPoints()) points[i] = ToBt(Vector3::Scale(mesh->vertices[static_cast<size_t>(i)], scale));
  }
  hull->recalcLocalAabb();
  hull->initializePolyhedralFeatures();
  if (Rigidbody* b = c.owner_; b && b->compound_ && b->inWorld_) {
    b->compound_->recalculateLocalAabb();
    world_->updateSingleAabb(b->body_.get());
  } else if (c.object_) {
    world_->updateSingleAabb(c.object_.get());
  } else {
    return false;
  }
  return true;
}

}  // namespace engine
