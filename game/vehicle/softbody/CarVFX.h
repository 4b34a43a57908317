#pragma once
// Effects of one second-package car: exhaust, boost and backfire particles, engine smoke in three stages
// of engine health and an exhaust puff as the engine starts; particle budgets scale with the effects
// setting "Settings_EnableVFX" (0 switches the car's effects off).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/media/ParticleSystem.h"
#include "engine/vehicle/secondpackage/CarController.h"
#include "engine/vehicle/secondpackage/VehicleVFX.h"

class CarVFX : public engine::secondpackage::VehicleVFX {
 public:
  static constexpr const char* kEnableVfxKey = "Settings_EnableVFX";

  std::vector<engine::Ref<engine::ParticleSystem>> ExhaustParticles, BackFireParticles, BoostParticles;
  engine::Ref<engine::ParticleSystem> EngineHealth75Particles, EngineHealth50Particles, EngineHealth25Particles;
  engine::Ref<engine::secondpackage::CarController> Car;
  bool enableVFX = false;
  float particlesMultiplier = 0.f;

  static void SetMaximumParticles(engine::ParticleSystem* ps, float factor);
  void UpdateAllPS();
  void OnChangeHealthEngine();
  void OnBackFire();
  void OnStartEngine(float delay);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "CarVFX"; }

 private:
  engine::Routine StartEngineRoutine(float delay);
  int healthId_ = 0, backFireId_ = 0, startId_ = 0;
  engine::Ref<engine::secondpackage::DamageableObject> engine_;
};
