#pragma once
// The per-car controller of every drivable car: the package's controller plus what the game adds to
// it: impact sums raising `onImpact` a few times a second, the hand-off of strong hits to the car's
// break-up manager, the other car of the last collision, a manual reset with a cooldown, and casts
// that ignore the car's own colliders.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"
#include "engine/vehicle/CarController.h"
#include "game/vehicle/disassemblecars/DisassembleManager.h"
#include "game/vehicle/health_damage/CarImpactSource.h"

class CarPhysicsController : public engine::CarController, public CarImpactSource {
 public:
  // The break-up manager on the same object, or none.
  engine::Ref<::DisassembleManager> DisassembleManager;
  engine::Event<> onImpact;
  // Not serialised: every car uses these.
  float impactThreeshold = 0.6f;
  float impactInterval = 0.2f;
  float impactIntervalRandom = 0.4f;
  float impactMinSpeed = 2.f;
  engine::Ref<CarPhysicsController> otherCarImpact;
  engine::Ref<engine::Transform> m_transform;
  engine::Ref<engine::Rigidbody> m_rigidbody;
  // Sums since the last event; averages while onImpact's handlers run.
  int m_sumImpactCount = 0;
  engine::Vector3 m_sumImpactPosition;
  engine::Vector3 m_sumImpactVelocity;
  float m_lastImpactTime = 0.f;
  bool NOS_NOW = false;
  bool manualResetOnCooldown = false;
  float manualResetCooldown = 3.5f;
  std::vector<engine::Ref<engine::Collider>> m_colliders;
  std::vector<int> m_colLayers;

  // Puts the car back on its wheels where it stands, turned 15 degrees right, 3 units up.
  void ManualResetCar();
  engine::Routine StartManualResetCooldown();
  void ProcessContacts(const engine::Collision& collision, bool forceImpact);
  void HandleImpacts();
  void FindColliders(const std::vector<engine::Collider*>& colliders) override;
  // Distance to the first hit of the swept sphere, or maxDistance.
  float SphereRaycastOthers(const engine::Vector3& origin, const engine::Vector3& direction, float radius,
                            float maxDistance, int layerMask);
  // First hit point between the two points, or `to`.
  engine::Vector3 RaycastOthers(const engine::Vector3& from, const engine::Vector3& to, int layerMask);
  void DisableCollidersRaycast();
  void EnableCollidersRaycast();

  // What the damage code reads.
  engine::Event<>& ImpactEvent() override { return onImpact; }
  engine::Vector3 SumImpactVelocity() const override { return m_sumImpactVelocity; }
  engine::Vector3 SumImpactPosition() const override { return m_sumImpactPosition; }
  engine::CarController* OtherCarImpact() const override { return otherCarImpact.get(); }

  void Awake() override;
  void OnEnable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionStay(const engine::Collision& collision) override;
  std::string_view TypeName() const override { return "CarPhysicsController"; }

 protected:
  void AfterIdleCheck() override;
  void AfterAirtimeCheck() override;
  void NitroStep() override;
  void BeforeCenterOfMassUpdate() override { HandleImpacts(); }
};
