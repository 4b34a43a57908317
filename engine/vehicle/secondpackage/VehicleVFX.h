#pragma once
// Base of a second-package vehicle's effects: collision particles at the contacts of its vehicle.
// Car effects derive from it and add their own set-up and per-frame work.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/ParticleSystem.h"
#include "engine/vehicle/secondpackage/VehicleController.h"

namespace engine::secondpackage {

class VehicleVFX : public Component {
 public:
  std::vector<Ref<ParticleSystem>> CollisionParticles;
  Ref<ParticleSystem> DefaultCollisionParticles;
  // Contacts slower than this (m/s) throw no particles.
  float MinCollisionSpeed = 2.f;

  VehicleController* vehicle() const { return vehicle_.get(); }

  void OnDestroy() override;

 protected:
  // Finds the vehicle among the parents and listens to its contacts.
  virtual void InitVFX();
  virtual void UpdateVFX() {}
  void OnVehicleCollision(const Collision& c);

 private:
  Ref<VehicleController> vehicle_;
  int collisionId_ = 0;
};

}  // namespace engine::secondpackage
