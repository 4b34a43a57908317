#pragma once
// Records of the soft-body damage: one queued hit, one deformable mesh, one damageable part.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Math.h"
#include "engine/media/Mesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/vehicle/secondpackage/DamageableObject.h"

struct DamageData {
  engine::Vector3 DamagePoint;  // world
  engine::Vector3 DamageForce;  // world
  engine::Vector3 SurfaceNormal;
  float MassFactor = 1.f;
  float DamageMultiplier = 1.f;
};

struct DamageMeshData {
  engine::Ref<engine::Transform> Transform;
  engine::Ref<engine::MeshCollider> MeshCollider;
  bool Damaged = false;
  std::vector<engine::Vector3> InitialVerts;
  std::vector<engine::Vector3> Verts;
  std::shared_ptr<engine::Mesh> Mesh;
};

struct DamageableObjectData {
  engine::Ref<engine::secondpackage::DamageableObject> DamageableObject;
  float Damage = 0.f;  // the largest damage proposed in the current batch

  void ApplyDamage() {
    if (Damage > 0.f && DamageableObject) DamageableObject->SetDamage(Damage);
    Damage = 0.f;
  }
};
