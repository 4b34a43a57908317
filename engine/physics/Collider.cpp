/*
 * Ties colliders to the physics world and builds their Bullet shapes. Enabling a collider adds it
 * to the world and disabling removes it; in between, the setters store a value and mark the
 * collider dirty. Each BuildShape makes a new shape from the current fields and a given scale, and
 * bounds() uses that to measure a collider without touching the world's own shape. Collision's tag
 * and layer, at the end, have fallbacks for a missing object.
 */
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
  // The world must not keep a pointer to a destroyed collider.
  if (registered_) PhysicsWorld::Get().RemoveCollider(this);
}

void Collider::SetIsTrigger(bool on) {
  // Setting the same value again costs nothing here, whereas the setters below mark the collider
  // dirty even for an unchanged value.
  if (isTrigger_ == on) return;
  isTrigger_ = on;
  if (registered_) PhysicsWorld::Get().MarkDirty(this);
}

void Collider::SetCenter(const Vector3& c) {
  center_ = c;
  ShapeChanged();
}

void Collider::SetFriction(float f) {
  friction_ = f;
  ShapeChanged();
}

void Collider::SetBounciness(float b) {
  bounciness_ = b;
  ShapeChanged();
}

void Collider::ShapeChanged() {
  if (registered_) PhysicsWorld::Get().MarkDirty(this);
}

// The cached body counts only while the collider is registered and clean. Otherwise it may be out
// of date, so the parents are searched.
Rigidbody* Collider::attachedRigidbody() const {
  if (registered_ && !dirty_) return attached_.get();
  return GetComponentInParent<Rigidbody>();
}

Bounds Collider::bounds() const {
  Bounds b;
  // Absolute values, because a mirrored object has negative scale and would give negative extents:
  // -2 counts as 2. A full shape is built on each call, which is costly for large meshes.
  auto shape = BuildShape({std::fabs(transform()->lossyScale().x), std::fabs(transform()->lossyScale().y),
                           std::fabs(transform()->lossyScale().z)});
  // A mesh collider without a usable mesh has no shape, so only the position is reported.
  if (!shape) {
    b.center = transform()->position();
    return b;
  }
  btVector3 lo, hi;
  shape->getAabb(PhysicsWorld::ShapePose(*this), lo, hi);
  b.SetMinMax(detail::FromBt(lo), detail::FromBt(hi));
  return b;
}

void Collider::OnEnable() { PhysicsWorld::Get().AddCollider(this); }
void Collider::OnDisable() { PhysicsWorld::Get().RemoveCollider(this); }
void Collider::OnTransformParentChanged() {
  // Only the moved object is told; colliders below it may have changed body too.
  for (Collider* c : GetComponentsInChildren<Collider>(true)) PhysicsWorld::Get().MarkDirty(c);
}

// ---- shapes ---------------------------------------------------------------------------------------

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const Vector3& scale) const {
  // Bullet takes half extents. A flat box of size (2, 0, 4) at scale 1 gives (1, 0, 2), and the
  // floor below turns the 0 into 1e-4.
  Vector3 half = Vector3::Scale(size_, scale) * 0.5f;
  auto s = std::make_unique<btBoxShape>(btVector3(std::max(half.x, 1e-4f), std::max(half.y, 1e-4f),
                                                  std::max(half.z, 1e-4f)));
  // Half the smallest half extent, at most 0.04, so the margin stays within thin boxes: a half
  // extent of 0.02 gives 0.01, and from 0.08 upward it is 0.04.
  s->setMargin(std::min(0.04f, 0.5f * std::min({half.x, half.y, half.z, 0.08f})));
  // Faces for contact clipping: a flat face on a hull gets all its points in one step, not one a step.
  s->initializePolyhedralFeatures();
  return s;
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const Vector3& scale) const {
  // A sphere cannot stretch, so the largest axis decides: radius 0.5 at scale (1, 3, 2) becomes
  // 1.5.
  float s = std::max({scale.x, scale.y, scale.z});
  return std::make_unique<btSphereShape>(std::max(radius_ * s, 1e-4f));
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const Vector3& scale) const {
  // Height follows the scale of the capsule's own axis, the radius the larger of the other two.
  float along = direction_ == 0 ? scale.x : direction_ == 1 ? scale.y : scale.z;
  float across = direction_ == 0 ? std::max(scale.y, scale.z)
                 : direction_ == 1 ? std::max(scale.x, scale.z)
                                   : std::max(scale.x, scale.y);
  float r = std::max(radius_ * across, 1e-4f);
  // Radius 0.5 and height 2 leave a cylinder of 1. A height below both caps gives 0, which is a
  // sphere.
  float h = std::max(height_ * along - 2.f * r, 0.f);  // Bullet's height is the cylinder part
  switch (direction_) {
    case 0: return std::make_unique<btCapsuleShapeX>(r, h);
    case 2: return std::make_unique<btCapsuleShapeZ>(r, h);
    default: return std::make_unique<btCapsuleShape>(r, h);
  }
}

MeshCollider::~MeshCollider() = default;

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  ShapeChanged();
}

void MeshCollider::RefitVertices(std::span<const int> moved) {
  // If the world does not refit the hull, the collider is marked for a change of the whole shape.
  if (!PhysicsWorld::Get().RefitHull(*this, moved)) ShapeChanged();
}

void MeshCollider::SetConvex(bool on) {
  convex_ = on;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(const Vector3& scale) const {
  // Null means no shape, and callers must check for it as bounds() does.
  if (!mesh_ || mesh_->vertices.empty()) return nullptr;
  if (convex_) {
    auto hull = std::make_unique<btConvexHullShape>();
    // The false puts off the bounds update, which then runs once after the loop instead of once
    // per point.
    for (const auto& v : mesh_->vertices) hull->addPoint(detail::ToBt(Vector3::Scale(v, scale)), false);
    hull->recalcLocalAabb();
    // Optimizing drops inner points and reorders the rest, so only hulls of up to kRefitVertices
    // points keep one point per mesh vertex, in mesh order.
    if (mesh_->vertexCount() > kRefitVertices) hull->optimizeConvexHull();
    hull->initializePolyhedralFeatures();
    return hull;
  }
  const auto& tris = mesh_->triangles;
  const int nv = mesh_->vertexCount();
  std::vector<int> idx;
  idx.reserve(tris.size());
  // An incomplete triangle at the end is ignored: 7 indices give two triangles.
  for (size_t t = 0; t + 2 < tris.size(); t += 3) {
    if (tris[t] < 0 || tris[t + 1] < 0 || tris[t + 2] < 0 || tris[t] >= nv || tris[t + 1] >= nv || tris[t + 2] >= nv) {
      continue;  // a broken index would read outside the vertices
    }
    idx.insert(idx.end(), {tris[t], tris[t + 1], tris[t + 2]});
  }
  if (idx.empty()) return nullptr;
  std::vector<float> verts;
  verts.reserve(mesh_->vertices.size() * 3);
  for (const auto& v : mesh_->vertices) {
    Vector3 s = Vector3::Scale(v, scale);
    verts.insert(verts.end(), {s.x, s.y, s.z});
  }
  // The shape owns the arrays it points into, so shapes built for bounds() stand alone.
  auto keepVerts = std::make_shared<std::vector<float>>(std::move(verts));
  auto keepIdx = std::make_shared<std::vector<int>>(std::move(idx));
  struct Owned : btBvhTriangleMeshShape {
    Owned(btStridingMeshInterface* m, std::shared_ptr<std::vector<float>> v, std::shared_ptr<std::vector<int>> i,
          std::unique_ptr<btTriangleIndexVertexArray> a)
        : btBvhTriangleMeshShape(m, true), verts(std::move(v)), idx(std::move(i)), array(std::move(a)) {}
    std::shared_ptr<std::vector<float>> verts;
    std::shared_ptr<std::vector<int>> idx;
    std::unique_ptr<btTriangleIndexVertexArray> array;
  };
  auto array = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(keepIdx->size() / 3), keepIdx->data(), static_cast<int>(3 * sizeof(int)),
      static_cast<int>(keepVerts->size() / 3), keepVerts->data(), static_cast<int>(3 * sizeof(float)));
  // The base class needs the mesh interface in its constructor, before the array member is set.
  // The raw pointer stays good because moving the unique_ptr does not move the object.
  btStridingMeshInterface* m = array.get();
  return std::make_unique<Owned>(m, keepVerts, keepIdx, std::move(array));
}

// ---- collision ------------------------------------------------------------------------------------

const std::string& Collision::tag() const {
  // Static because tag() returns a reference, which must outlive the call.
  static const std::string none;
  return gameObject ? gameObject->tag() : none;
}

int Collision::layer() const { return gameObject ? gameObject->layer() : 0; }

}  // namespace engine
