/*
 * Swaps a car's seated dummy for its ragdoll and throws that ragdoll with a velocity taken from
 * the car's heading and speed. The throwing components copy their dummies from CarManeken at
 * Start, and each throw hides the seated figure before maneken::Release frees the ragdoll. Wall
 * contacts lead to EjectDriver, which also switches the car camera off and raises a DummyEvents
 * event for the level. EjectDriverWOFallDetection leaves the camera and the events alone and puts
 * the ragdoll away later.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/vehicle/CarCamera.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/CarSceneManager.h"
#include "game/vehicle/dummy/CarManeken.h"
#include "game/vehicle/dummy/DisableAfter.h"
#include "game/vehicle/dummy/DummyEvents.h"
#include "game/vehicle/dummy/FallDetection.h"
#include "game/vehicle/dummy/EjectableManeken.h"

using engine::Vector3;

namespace {

// The scene manager's active camera comes first; the scene search is the fallback when none is
// registered.
engine::CarCamera* PackageCamera() {
  if (auto* cam = engine::CarSceneManager::activePlayerCamera()) return cam;
  return engine::FindObjectOfType<engine::CarCamera>();
}

float CarSpeed(const engine::Component* self) {
  auto* car = self->GetComponent<engine::CarController>();
  return car ? car->speed : 0.f;
}

// Without a CarManeken the references stay as they were, so values set on the thrower itself
// survive.
void TakeDummies(const engine::Component* self, engine::Ref<engine::GameObject>& driver,
                 engine::Ref<Character>& ejected) {
  if (auto* m = self->GetComponent<CarManeken>()) {
    driver = m->Maneken;
    ejected = m->EjectManeken;
  }
}

void HideSeated(const engine::Component* self) {
  if (auto* m = self->GetComponent<CarManeken>()) m->HideManeken();
}

}  // namespace

namespace maneken {

// The length test keeps a degenerate axis from being normalised; the throw then has only its
// upward part.
Vector3 ThrowDirection(const engine::Transform* car) {
  Vector3 f = car->forward();
  return f.magnitude() > 0.00001f ? f.normalized() : Vector3::zero;
}

// The ragdoll leaves the car with its world pose kept, so `shift` is a world offset and not one
// along the car's axes. The velocity comes last, when the ragdoll is active, free and in place.
void Release(Character* ragdoll, const Vector3& velocity, const Vector3& shift) {
  if (!ragdoll) return;
  ragdoll->gameObject()->SetActive(true);
  ragdoll->transform()->SetParent(nullptr, true);
  if (shift.sqrMagnitude() > 0.f) ragdoll->transform()->SetPosition(ragdoll->transform()->position() + shift);
  if (auto* hips = ragdoll->hips.get()) hips->SetVelocity(velocity);
}

}  // namespace maneken

void CarManeken::HideManeken() {
  if (auto* m = Maneken.get()) m->SetActive(false);
}

// The check keeps a car that already carries a thrower from getting a second one, which would
// throw twice per wall hit.
void CarManeken::Awake() {
  if (!GetComponent<EjectableManeken>()) gameObject()->AddComponent<EjectableManeken>();
}

engine::Routine DisableAfter::Run() {
  // This is game time, so under the 0.4 time scale of ejectManeken the default 3 s last 7.5 s of
  // real time.
  co_await engine::WaitForSeconds{time};
  gameObject()->SetActive(false);
}

void EjectableManeken::Start() { TakeDummies(this, driver, ejectedDriver); }

void EjectableManeken::OnCollisionEnter(const engine::Collision& c) {
  if (c.gameObject && c.gameObject->CompareTag("wall")) EjectDriver();
}

// No flag stops a repeat: a later wall hit gives the already freed ragdoll a new velocity from
// wherever it lies. The thrown event is raised before Release, so listeners receive the hips while
// a first-time ragdoll is still part of the car.
void EjectableManeken::EjectDriver() {
  engine::Debug::Log("EJECT COLLISION");
  HideSeated(this);
  Character* ragdoll = ejectedDriver.get();
  if (engine::CarCamera* cam = PackageCamera()) {
    cam->gameObject()->SetActive(false);
    // A crash-test level shows its finish zone's sliding camera; elsewhere nobody listens.
    DummyEvents::thrown()(ragdoll && ragdoll->hips ? ragdoll->hips->transform() : nullptr);
  }
  if (auto* d = driver.get()) d->SetActive(false);
  // The lift is added before scaling. With a level car heading along z at speed 100 and force_mult
  // 0.5, the velocity is (0, 35, 50); a standing car gives zero.
  Vector3 v = (maneken::ThrowDirection(transform()) + Vector3{0.f, 0.7f, 0.f}) * CarSpeed(this) * force_mult;
  maneken::Release(ragdoll, v);
}

void EjectableManeken::EjectDriverWOFallDetection() {
  HideSeated(this);
  if (auto* d = driver.get()) {
    // The sensor is searched for under the seated driver, inactive children included, and is
    // switched off before its object is.
    if (auto* fall = d->GetComponentInChildren<FallDetection>(true)) fall->SetEnabled(false);
    d->SetActive(false);
  }
  // A flatter throw than EjectDriver's, with a fixed factor: speed 100 along z gives (0, 10, 50).
  Vector3 v = (maneken::ThrowDirection(transform()) + Vector3{0.f, 0.2f, 0.f}) * CarSpeed(this) * 0.5f;
  maneken::Release(ejectedDriver.get(), v);
  StartCoroutine(HideRagdollLater());
}

engine::Routine EjectableManeken::HideRagdollLater() {
  co_await engine::NextFrame{};
  if (Character* ragdoll = ejectedDriver.get()) {
    // A ragdoll that already has a DisableAfter keeps that one, so repeated wrecks don't stack
    // timers.
    if (!ragdoll->GetComponent<DisableAfter>()) ragdoll->gameObject()->AddComponent<DisableAfter>();
  }
}

void ejectManeken::Start() { TakeDummies(this, driver, ejectedDriver); }

void ejectManeken::OnCollisionEnter(const engine::Collision& c) {
  if (!firstCollision && c.gameObject && c.gameObject->CompareTag("wall")) EjectDriver();
}

void ejectManeken::EjectDriver() {
  // Set before anything else, so further wall contacts are ignored; nothing here clears it again.
  firstCollision = true;
  engine::Debug::Log("EJECT COLLISION");
  engine::Time::SetTimeScale(0.4f);
  HideSeated(this);
  Character* ragdoll = ejectedDriver.get();
  engine::Transform* hips = ragdoll && ragdoll->hips ? ragdoll->hips->transform() : nullptr;
  if (engine::CarCamera* cam = PackageCamera()) {
    cam->ChangeCamera(engine::CarCamera::CameraMode::TOP);
    cam->gameObject()->SetActive(false);
    if (auto* follow = CamFol.get()) {
      follow->gameObject()->SetActive(true);
      follow->target = hips;
    }
  }
  if (auto* d = driver.get()) d->SetActive(false);
  Vector3 v = (maneken::ThrowDirection(transform()) + Vector3{0.f, 0.7f, 0.f}) * CarSpeed(this) * force_mult;
  maneken::Release(ragdoll, v, Vector3{0.f, 0.f, 5.f});
  // Raised after Release and even without a car camera, unlike thrown(), so the hips are already
  // free and moving; they may be null.
  DummyEvents::thrownOnce()(hips);
}
