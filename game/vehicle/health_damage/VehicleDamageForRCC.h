#pragma once
// Turns a car's impact events into crash points, a camera shake, hit-point damage (shared by speed
// between two cars) and dents of its meshes, mesh colliders and node transforms; repairs the dents
// gradually.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Math.h"
#include "engine/physics/MeshCollider.h"
#include "engine/media/MeshFilter.h"
#include "engine/vehicle/CarController.h"
#include "game/vehicle/health_damage/MeshDent.h"

class CarHealth;
class CarImpactSource;
class CrashScoreCounter;

class VehicleDamageForRCC : public engine::Component {
 public:
  std::vector<engine::Ref<engine::MeshFilter>> meshes;
  std::vector<engine::Ref<engine::MeshCollider>> colliders;
  std::vector<engine::Ref<engine::Transform>> nodes;
  float minVelocity = 1.f;
  float multiplier = 1.f;
  float damageRadius = 1.f;
  float maxDisplacement = 0.5f;
  float maxVertexFracture = 0.1f;
  float nodeDamageRadius = 0.5f;
  float maxNodeRotation = 14.f;
  float nodeRotationRate = 10.f;
  float vertexRepairRate = 1.f;
  bool enableRepairKey = true;
  engine::KeyCode repairKey = engine::KeyCode::R;

  float meshDamage() const { return m_meshDamage; }
  float colliderDamage() const { return m_colliderDamage; }
  float nodeDamage() const { return m_nodeDamage; }
  bool isRepairing() const { return m_repairing; }

  void Repair() { m_repairing = true; }
  // Dents the car as an impact of `impactVelocity` (world axes) at car position + contactPoint would.
  void DamageByParameters(engine::Vector3 impactVelocity, float speed, engine::Vector3 contactPoint);
  void AddColliders(const std::vector<engine::MeshCollider*>& newColliders);
  // The impact handler, subscribed to the controller's impact event while enabled.
  void ProcessImpact();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  std::string_view TypeName() const override { return "VehicleDamageForRCC"; }

 private:
  DentSettings Settings() const { return {damageRadius, maxDisplacement, maxVertexFracture}; }
  void Dent(const engine::Vector3& worldPoint, const engine::Vector3& velocity);
  // Dents the mesh; the moved vertices are left in m_moved.
  float DeformMesh(engine::Mesh& mesh, const std::vector<engine::Vector3>& original, engine::Transform* local,
                   const engine::Vector3& point, const engine::Vector3& velocity);
  float DeformColliders(const engine::Vector3& point, const engine::Vector3& velocity);
  float DeformNode(engine::Transform* node, const engine::Vector3& originalLocal, const engine::Vector3& point,
                   const engine::Vector3& velocity) const;
  void SnapshotColliders();
  void RestoreMeshes();
  void RestoreNodes();
  void RestoreColliders();
  void ClearDamage();
  void DamageHitPoints(float a, float s);
  CarImpactSource* impactSource() const;

  engine::Ref<engine::CarController> m_vehicle;
  engine::Ref<CrashScoreCounter> _scoreCounter;
  engine::Ref<CarHealth> _CarHealth;
  std::vector<std::vector<engine::Vector3>> m_originalMeshes;
  std::vector<int> m_moved;
  std::vector<std::vector<engine::Vector3>> m_originalColliders;
  std::vector<engine::Vector3> m_originalNodePositions;
  std::vector<engine::Quaternion> m_originalNodeRotations;
  bool m_repairing = false;
  float m_meshDamage = 0.f;
  float m_colliderDamage = 0.f;
  float m_nodeDamage = 0.f;
  int impactHandler_ = 0;
};
