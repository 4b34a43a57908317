#include "game/crashtests/ui/FinishTrigger.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/crashtests/ui/AddVelocityInTrigger.h"
#include "game/crashtests/ui/CarContainer.h"
#include "game/crashtests/ui/CrashTestLevelController.h"
#include "game/crashtests/ui/DistanceSlider.h"
#include "game/crashtests/ui/FinishFollowingCamera.h"
#include "game/crashtests/ui/FollowObject.h"
#include "game/crashtests/ui/GarageLightSpawner.h"
#include "game/crashtests/ui/LevelCanvasController.h"
#include "game/crashtests/ui/NoGravityTrigger.h"
#include "game/crashtests/ui/PopupManager.h"
#include "game/crashtests/ui/SetTagToAllChildrens.h"
#include "game/crashtests/ui/TPSHoodCameraSwitch.h"
#include "game/crashtests/ui/topCamTrigger.h"
#include "game/vehicle/dummy/DummyEvents.h"
#include "game/vehicle/health_damage/CarHealth.h"

using engine::Debug;

namespace {
engine::CarCamera* CarCam() { return crashtests::FindCarCamera(); }
}  // namespace

void FinishTrigger::Awake() {
  Instance = this;
  DummyEvents::thrown().Add(this, [this](engine::Transform* hips) {
    if (Instance.get() != this || !_slidingCamera) return;
    _slidingCamera->gameObject()->SetActive(true);
    if (hips) _slidingCamera->StartFollow(hips);
  });
  DummyEvents::landed().Add(this, [this] {
    if (Instance.get() != this) return;
    if (_slidingCamera) _slidingCamera->StopFollow();
    EndTimer(0.1f);
  });
}

void FinishTrigger::Start() {
  if (SlidingCamera) {
    _slidingCamera = SlidingCamera->GetComponent<FinishFollowingCamera>();
    SlidingCamera->SetActive(false);
  }
  triggered = false;
  gameEnd = false;
  if (CarContainer::Instance && CarContainer::Instance->currCar) {
    car = CarContainer::Instance->currCar->GetComponent<CarPhysicsController>();
  }
  carCamera = CarCam();
  if (auto* canvas = engine::FindObjectOfType<LevelCanvasController>()) _wrongWaySign = canvas->WrongWaySign;
  _checkForWrongWay = true;
  if (car) car_previous_Xpos = car->transform()->position().x + 1.f;
}

void FinishTrigger::FixedUpdate() {
  if (!_checkForWrongWay || !car || !car->engineRunning) return;
  float x = car->transform()->position().x;
  // The levels run toward decreasing x.
  if (_wrongWaySign) _wrongWaySign->SetActive(x > car_previous_Xpos);
  car_previous_Xpos = x;
}

void FinishTrigger::OnTriggerEnter(engine::Collider*) {
  triggered = true;
  if (!DoNotChangeCamera && carCamera) carCamera->ChangeCamera(engine::CarCamera::CameraMode::TOP);
  engine::Time::SetTimeScale(0.4f);
  LevelCanvasController::PlayerEnteredTrigger();
  if (car) {
    if (auto* health = car->GetComponent<CarHealth>()) health->EnableWreck = false;
  }
  EndTimer(AutoEndTimer);
}

void FinishTrigger::Update() {
  if (ManekenEnd || gameEnd || !triggered || !car) return;
  if (car->speed < 3.f) {
    gameEnd = true;
    engine::Time::SetTimeScale(1.f);
    StartCoroutine(EndDisplay());
  } else if (car->speed < 30.f) {
    engine::Time::SetTimeScale(0.7f);
  }
}

void FinishTrigger::EndTimer(float delay) {
  _checkForWrongWay = false;
  StartCoroutine(EndTimerRoutine(delay));
}

engine::Routine FinishTrigger::EndTimerRoutine(float delay) {
  co_await engine::WaitForSecondsRealtime{delay};
  if (gameEnd) co_return;
  gameEnd = true;
  StartCoroutine(EndDisplay());
}

engine::Routine FinishTrigger::EndDisplay() {
  co_await engine::WaitForSecondsRealtime{2.f};
  if (_slidingCamera) _slidingCamera->StopFollow();
  engine::Time::SetTimeScale(1.f);
  if (PopupManager::Instance && PopupManager::Instance->gameOverPopup) PopupManager::Instance->gameOverPopup->ShowResult(true);
}

void FinishFollowingCamera::StartFollow(engine::Transform* target) {
  Debug::Log("[FinishFollowingCamera] StartFollow()");
  targetPos = target;
  if (target) {
    engine::Vector3 p = transform()->position();
    transform()->SetPosition({target->position().x, p.y, p.z});
  }
  sliding = true;
}

void FinishFollowingCamera::StopFollow() {
  Debug::Log("[FinishFollowingCamera] StopFollow()");
  sliding = false;
}

void FinishFollowingCamera::Update() {
  if (!sliding || !targetPos) return;
  engine::Vector3 p = transform()->position();
  engine::Vector3 t = targetPos->position();
  if (p.x == t.x) return;
  transform()->LookAt(t, engine::Vector3::up);
  engine::Vector3 dest{p.x - distance2target, p.y, t.z};
  engine::Vector3 d = dest - p;
  float reach = SlideSpeed * engine::Time::deltaTime();
  float len = d.magnitude();
  transform()->SetPosition(len <= reach ? dest : p + d * (reach / len));
}

void DistanceSlider::FindCar() {
  if (car) return;
  engine::CarCamera* cam = CarCam();
  if (!cam || !cam->playerCar) return;
  car = cam->playerCar->transform();
  if (slider) {
    slider->SetMinValue(car->position().z);
    slider->SetMaxValue(FinishPos);
  }
}

void DistanceSlider::Update() {
  if (!car) FindCar();
  if (!car) return;
  float z = car->position().z;
  float speed = 0.f;
  if (auto* c = car->gameObject()->GetComponent<engine::CarController>()) speed = c->speed;
  if (WrongWayText && slider) WrongWayText->SetActive(z < slider->value() && speed > 15.f);
  if (slider) slider->SetValue(z);
}

void AddVelocityInTrigger::Mark(engine::Collider* other) {
  if (!other || rb) return;
  engine::GameObject* g = other->gameObject();
  if (!g->CompareTag("Player") && !g->CompareTag("AI") && g->layer() != 8) return;
  rb = other->attachedRigidbody();
}

void AddVelocityInTrigger::OnTriggerEnter(engine::Collider* other) { Mark(other); }

void AddVelocityInTrigger::OnTriggerStay(engine::Collider* other) {
  Mark(other);
  if (!rb) return;
  engine::Vector3 dir = transform()->TransformDirection({0, 1, 0.1f});
  dir = dir.magnitude() < 0.00001f ? engine::Vector3::zero : dir.normalized();
  float f = rb->mass() * Force;
  if (rb->gameObject()->name() == KnightName) f /= 5.f;
  rb->AddForce(dir * f);
}

void AddVelocityInTrigger::OnTriggerExit(engine::Collider*) { rb = nullptr; }

void NoGravityTrigger::OnTriggerEnter(engine::Collider* other) {
  if (!other || !other->gameObject()->CompareTag("Player")) return;
  auto* ctrl = other->gameObject()->GetComponentInParent<CarPhysicsController>();
  if (!ctrl || !ctrl->rigid) return;
  ctrl->rigid->SetUseGravity(false);
  rb = ctrl->rigid;
}

void NoGravityTrigger::OnTriggerExit(engine::Collider*) {
  if (rb) rb->SetUseGravity(true);
  rb = nullptr;
}

void topCamTrigger::OnTriggerEnter(engine::Collider*) {
  if (engine::CarCamera* cam = CarCam()) {
    cam->ChangeCamera(triggerType == StartEnd::start ? engine::CarCamera::CameraMode::TOP
                                                     : engine::CarCamera::CameraMode::TPS);
  }
}

void TPSHoodCameraSwitch::Start() { cam_ = CarCam(); }

void TPSHoodCameraSwitch::SwitchCameraMode() {
  if (!cam_) return;
  cam_->ChangeCamera(cam_->cameraMode == engine::CarCamera::CameraMode::TPS ? engine::CarCamera::CameraMode::FPS
                                                                            : engine::CarCamera::CameraMode::TPS);
}

void SetTagToAllChildrens::Start() {
  for (auto* c : gameObject()->GetComponentsInChildren<engine::Collider>(true)) c->gameObject()->SetTag(TagToSet);
}

void FollowObject::LateUpdate() {
  if (!ObjectToFollow) return;
  engine::Transform* t = ObjectToFollow.get();
  transform()->SetPosition(t->position() + WorldOffset + t->right() * LocalOffset.x + t->up() * LocalOffset.y +
                           t->forward() * LocalOffset.z);
  if (MatchRotation) transform()->SetRotation(t->localRotation());
}

void GarageLightSpawner::Start() {
  if (!lightPrefab) return;
  for (auto& anchor : lights) {
    if (!anchor) continue;
    for (float x : {1.f, -1.f}) {
      engine::GameObject* l = engine::Instantiate(lightPrefab.get(), anchor.get());
      if (!l) continue;
      l->transform()->SetLocalPosition({x, 0, 0});
      l->transform()->SetRotation(engine::Quaternion::identity);
      go = l;
    }
  }
}
