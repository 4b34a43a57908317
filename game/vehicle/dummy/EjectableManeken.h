#pragma once
// Throws the car's dummy out: on every contact with a "wall", and once more when the car is wrecked.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/vehicle/camera/CameraFollow.h"
#include "game/vehicle/dummy/Character.h"
#include "game/vehicle/health_damage/WreckHooks.h"

class EjectableManeken : public engine::Component, public DriverEjector {
 public:
  float force_mult = 0.5f;
  engine::Ref<engine::GameObject> driver;
  engine::Ref<Character> ejectedDriver;

  void EjectDriver();
  void EjectDriverWOFallDetection() override;

  void Start() override;
  void OnCollisionEnter(const engine::Collision& c) override;
  std::string_view TypeName() const override { return "EjectableManeken"; }

 private:
  engine::Routine HideRagdollLater();
};

// The older wall-hit throw some crash-test scenes add: once per level, with slow motion, the top camera
// and the end-camera slide.
class ejectManeken : public engine::Component {
 public:
  float force_mult = 0.5f;
  engine::Ref<engine::GameObject> driver;
  engine::Ref<Character> ejectedDriver;
  bool firstCollision = false;
  engine::Ref<CameraFollow> CamFol;

  void EjectDriver();
  void Start() override;
  void OnCollisionEnter(const engine::Collision& c) override;
  std::string_view TypeName() const override { return "ejectManeken"; }
};

namespace maneken {
// The car's forward axis, normalised (zero when degenerate).
engine::Vector3 ThrowDirection(const engine::Transform* car);
// Shows the ragdoll, frees it from the car and gives its hips the velocity.
void Release(Character* ragdoll, const engine::Vector3& velocity, const engine::Vector3& shift = {});
}  // namespace maneken
