/*
 * Drives a car's particle effects partly by polling and partly by events. Awake reads the effects
 * setting, finds the car, subscribes to its events and scales the particle limits once. Update
 * then emits exhaust and boost particles, while engine smoke, backfire and the start puff follow
 * the events. OnDestroy drops the subscriptions.
 */
#include "game/vehicle/softbody/CarVFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"

using namespace engine;
namespace sp = engine::secondpackage;

void CarVFX::Awake() {
  // A missing setting reads as 0, which leaves the effects off and ends Awake before anything is
  // subscribed.
  particlesMultiplier = PlayerPrefs::GetFloat(kEnableVfxKey, 0.f);
  enableVFX = particlesMultiplier != 0.f;
  if (!enableVFX) {
    gameObject()->SetActive(false);
    return;
  }
  InitVFX();
  Car = dynamic_cast<sp::CarController*>(vehicle());
  if (!Car) {
    Debug::LogError(text::Format("[{0}] VehicleVFX without VehicleController in parent", gameObject()->name()));
    SetEnabled(false);
    return;
  }
  for (auto* smoke : {EngineHealth75Particles.get(), EngineHealth50Particles.get(), EngineHealth25Particles.get()}) {
    if (smoke) smoke->gameObject()->SetActive(false);
  }
  if (Car->Engine) {
    engine_ = Car->Engine;
    healthId_ = engine_->OnChangeHealthAction.Add([this] { OnChangeHealthEngine(); });
  }
  backFireId_ = Car->BackFireAction.Add([this] { OnBackFire(); });
  startId_ = Car->OnStartEngineAction.Add([this](float delay) { OnStartEngine(delay); });
  UpdateAllPS();
}

// Multiplies the current limit, children included, so calls add up: at factor 0.5 a limit of 1000
// becomes 500, then 250 on a second call.
void CarVFX::SetMaximumParticles(ParticleSystem* ps, float factor) {
  if (factor <= 0.f || !ps) return;
  for (auto* p : ps->GetComponentsInChildren<ParticleSystem>(true)) {
    p->main.maxParticles = static_cast<int>(static_cast<float>(p->main.maxParticles) * factor);
  }
}

void CarVFX::UpdateAllPS() {
  SetMaximumParticles(EngineHealth75Particles.get(), particlesMultiplier);
  SetMaximumParticles(EngineHealth50Particles.get(), particlesMultiplier);
  SetMaximumParticles(EngineHealth25Particles.get(), particlesMultiplier);
  for (auto* list : {&ExhaustParticles, &BackFireParticles, &BoostParticles, &CollisionParticles}) {
    for (auto& ps : *list) SetMaximumParticles(ps.get(), particlesMultiplier);
  }
  SetMaximumParticles(DefaultCollisionParticles.get(), particlesMultiplier);
}

void CarVFX::Update() {
  UpdateVFX();
  if (!Car) return;
  if (!ExhaustParticles.empty() && Car->EngineLoad() >= 0.1f) {
    for (auto& ps : ExhaustParticles) {
      if (ps) ps->Emit(1);
    }
  }
  if (Car->InBoost() && Car->CurrentAcceleration() > 0.f) {
    for (auto& ps : BoostParticles) {
      if (ps) ps->Emit(1);
    }
  }
}

// The first smoke stage stops at half health, but the other two overlap: 0.6 shows only the 75
// smoke, 0.2 shows both the 50 and the 25.
void CarVFX::OnChangeHealthEngine() {
  if (!engine_) return;
  float h = engine_->healthPercent();
  if (EngineHealth75Particles) EngineHealth75Particles->gameObject()->SetActive(h > 0.5f && h <= 0.75f);
  if (EngineHealth50Particles) EngineHealth50Particles->gameObject()->SetActive(h <= 0.5f);
  if (EngineHealth25Particles) EngineHealth25Particles->gameObject()->SetActive(h <= 0.25f);
}

void CarVFX::OnBackFire() {
  for (auto& ps : BackFireParticles) {
    if (ps) ps->Emit(1);
  }
}

void CarVFX::OnStartEngine(float delay) {
  if (ExhaustParticles.empty()) return;
  StartCoroutine(StartEngineRoutine(delay));
}

// Silent for the first half of the delay, then one particle per system each frame for the rest: a
// delay of 2 waits one second and puffs for one.
Routine CarVFX::StartEngineRoutine(float delay) {
  co_await WaitForSeconds{delay * 0.5f};
  float left = delay * 0.5f;
  while (left > 0.f) {
    for (auto& ps : ExhaustParticles) {
      if (ps) ps->Emit(1);
    }
    co_await NextFrame{};
    left -= Time::deltaTime();
  }
}

void CarVFX::OnDestroy() {
  VehicleVFX::OnDestroy();
  // An id of 0 means that subscription was never made, as when Awake left early.
  if (engine_ && healthId_) engine_->OnChangeHealthAction.Remove(healthId_);
  if (Car) {
    if (backFireId_) Car->BackFireAction.Remove(backFireId_);
    if (startId_) Car->OnStartEngineAction.Remove(startId_);
  }
  healthId_ = backFireId_ = startId_ = 0;
}
