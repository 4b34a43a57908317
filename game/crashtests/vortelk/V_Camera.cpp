/*
 * Moves the camera rig towards a separate target object that Update places anew from the followed
 * car's position. OnEnable subscribes to the game manager's start and finish events, whose
 * handlers set canTrack and canOrbit, and Update picks the chase or the orbit placement from them.
 * The rig then eases towards the target's position and rotation, and the field of view towards its
 * own goal.
 */
#include "game/crashtests/vortelk/V_Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/crashtests/vortelk/V_CarController.h"
#include "game/crashtests/vortelk/V_GameManager.h"

using engine::Vector3;

namespace {
constexpr float kFullFovSpeed = 200.f;  // km/h
constexpr float kOrbitDegreesPerSecond = 10.f;
constexpr float kOrbitFov = 30.f;
constexpr float kSmoothTime = 0.05f;
constexpr float kTurnRate = 5.f;
}  // namespace

void V_Camera::Start() {
  cam = GetComponentInChildren<engine::Camera>();
  targetTransform = engine::GameObject::Create("Camera Target");
}

void V_Camera::OnEnable() {
  startedHandler_ = V_GameManager::OnGameStarted.Add(this, [this] { V_GameManager_OnGameStarted(); });
  finishedHandler_ = V_GameManager::OnGameFinished.Add(this, [this] { V_GameManager_OnGameFinished(); });
}

void V_Camera::OnDisable() {
  V_GameManager::OnGameStarted.Remove(startedHandler_);
  V_GameManager::OnGameFinished.Remove(finishedHandler_);
}

void V_Camera::OnDestroy() {
  if (targetTransform) engine::Destroy(targetTransform.get());
}

void V_Camera::V_GameManager_OnGameStarted() {
  canTrack = true;
  canOrbit = false;
}

void V_Camera::V_GameManager_OnGameFinished() { canOrbit = true; }

void V_Camera::Update() {
  CarPhysicsController* car = playerCar.get();
  // The template car counts only when no game car is set; with neither, the rig stays where it is.
  V_CarController* own = car ? nullptr : templateCar.get();
  engine::GameObject* targetObject = targetTransform.get();
  if (!canTrack || (!car && !own) || !targetObject) return;
  engine::Transform* followed = car ? car->transform() : own->transform();
  const float carSpeed = car ? car->speed : own->speed;
  const float dt = engine::Time::deltaTime();
  engine::Transform* rig = transform();
  engine::Transform* target = targetObject->transform();
  Vector3 forward = rig->forward(), up = rig->up();
  target->SetPosition(followed->position());
  float goalFov;
  if (!canOrbit) {
    target->SetPosition(target->position() + up * height - forward * distance);
    target->SetRotation(engine::Quaternion::Euler(rotation));
    // With the default limits, 100 km/h is half of kFullFovSpeed and gives 50 + 40 * 0.5 = 70;
    // from 200 km/h on it stays at 90.
    targetFOV = minFOV + (maxFov - minFOV) * std::clamp(carSpeed / kFullFovSpeed, 0.f, 1.f);
    goalFov = targetFOV;
  } else {
    target->SetPosition(target->position() - forward * distance + up);
    // The target turns about its own position, so only its heading changes; the rig turns after
    // it, and since the offset above uses the rig's forward, the camera is carried round the car.
    target->RotateAround(target->position(), Vector3::up, kOrbitDegreesPerSecond * dt);
    goalFov = kOrbitFov;
  }
  if (engine::Camera* c = cam.get()) c->fieldOfView += (goalFov - c->fieldOfView) * std::clamp(dt, 0.f, 1.f);
  rig->SetPosition(Vector3::SmoothDamp(rig->position(), target->position(), refVelocity, kSmoothTime,
                                       engine::Mathf::Infinity, dt));
  rig->SetRotation(engine::Quaternion::Lerp(rig->rotation(), target->rotation(), kTurnRate * dt));
}
