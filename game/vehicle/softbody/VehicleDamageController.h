#pragma once
// Soft-body damage of a second-package car: collision contacts become queued hits that dent the car's
// meshes and mesh colliders around the contact, damage its parts, push its movable parts and loosen its
// detachable ones; a restore puts everything back, smoothly or at once. After each batch the average part
// health goes to the car's health watcher.
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/math/AnimationCurve.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/secondpackage/CarController.h"
#include "engine/vehicle/secondpackage/DetachableObject.h"
#include "engine/vehicle/secondpackage/MovableObject.h"
#include "game/vehicle/softbody/ArenaLinks.h"
#include "game/vehicle/softbody/DamageData.h"

class VehicleDamageController : public engine::Component {
 public:
  VehicleDamageController();

  float DamageFactor = 1.f;
  float MaxCollisionMagnitude = 50.f;
  float MaxImpulseMagnitude = 35.f;
  float MaxDeformRadiusInMaxMag = 3.f;
  float DeformMultiplier = 0.3f;
  // Falloff by the squared-distance ratio; shared between controllers by CopySettings.
  std::shared_ptr<engine::AnimationCurve> DamageDistanceCurve;
  int MaxContactPoints = 3;
  int MaxDamageQueueCount = 200;
  bool UseNoise = true;
  int NoiseSize = 10;
  bool CalculateNormals = true;
  bool MoveCarWhileRestoring = true;
  bool SmoothMeshRestore = true;
  engine::AnimationCurve SmoothRestoreCurve;
  float SmoothRestoreSpeed = 2.f;
  std::vector<engine::Ref<engine::Transform>> IgnoreDeformMeshes;
  std::vector<engine::Ref<engine::Collider>> IgnoreDeformColliders;
  std::vector<engine::Ref<engine::Transform>> IgnoreFindInChildsMeshesAndColliders;

  engine::Event<const DamageData&> OnDamageAction;

  engine::Vector3 CenterPoint() const;
  void SetDamageFactor(float factor) { DamageFactor = factor; }
  void CopySettings(const VehicleDamageController& other);
  void AddDamageToQueue(const DamageData& data) { DamageQueue.push_back(data); }
  float CountAverageHealth() const;
  void RestoreCar();
  // The collision intake for a collision handled off the main thread: items and the queue check go
  // through the main-thread dispatcher.
  void OnCollisionOffThread(const engine::Collision& collision, bool fromStay);

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& c) override;
  void OnCollisionStay(const engine::Collision& c) override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "VehicleDamageController"; }

  // State, readable for the car's other components and for tests.
  engine::Ref<engine::Transform> TR;
  engine::Ref<engine::Rigidbody> RB;
  std::vector<DamageMeshData> DamageableMeshes;
  std::vector<engine::Ref<engine::secondpackage::DetachableObject>> DetachableObjects;
  std::vector<DamageableObjectData> DamageableObjects;
  std::vector<engine::Ref<engine::secondpackage::MovableObject>> MoveObjects;
  engine::Vector3 LocalCenterPoint;
  std::deque<DamageData> DamageQueue;
  float InitialMass = 1.f;
  float averageHealth = 0.f;
  bool restoring() const { return restoring_; }

 private:
  void CollectMeshes();
  void CollisionIntake(const engine::Collision& c, bool fromStay, bool offThread);
  void CheckQueue();
  void DoSetDamage(const DamageData& item);
  void FinalizeDamage();
  void Upload(DamageMeshData& m, bool withNormals);
  void ForceRestoreCar();
  engine::Routine SmoothRestoreCar();
  engine::Routine ChangeRigidbody();
  bool Ignored(const engine::Transform* t) const;
  float Curve(float ratio) const;

  engine::Ref<engine::secondpackage::CarController> car_;
  engine::Ref<BotHealthLink> bot_;
  int restoreId_ = 0;
  bool started_ = false;
  bool restoring_ = false;

  // Scratch of the last item.
  engine::Vector3 damagePoint_, damageForce_, surfaceNormal_, clampForce_, normalizedForce_;
  float forceMagFactor_ = 0.f, maxDamageRadius_ = 0.f, sqrMaxDamageRadius_ = 0.f;
  float maxDeformDist_ = 0.f, sqrMaxDeformDist_ = 0.f, surfaceDot_ = 0.f, deformSurfaceDot_ = 0.f;
  float massFactor_ = 1.f, damageMultiplier_ = 1.f;
};
