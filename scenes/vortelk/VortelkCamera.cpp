/*
 * Builds a follow camera as two objects: a rig that carries V_Camera and a child that holds the
 * lens and its animator, so animating the lens does not disturb the rig's own movement.
 */
#include "scenes/vortelk/VortelkCamera.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/Camera.h"
#include "engine/ui/Animator.h"
#include "game/crashtests/vortelk/V_Camera.h"

namespace scenes::vortelk {

namespace {
constexpr engine::Vector3 kBehind{0, 2.5f, -10.f};
constexpr float kPitch = 20.f;
constexpr float kFieldOfView = 50.f;
}  // namespace

V_Camera* FollowCamera(engine::Vector3 start) {
  engine::GameObject* rig = engine::GameObject::Create("FollowCamera");
  // The offset is added in world axes, so the camera starts 10 m back along z whichever way the
  // target faces.
  rig->transform()->SetPositionAndRotation(start + kBehind, engine::Quaternion::Euler(kPitch, 0.f, 0.f));
  engine::GameObject* lens = engine::GameObject::Create("Camera", rig->transform());
  lens->SetTag("MainCamera");
  lens->AddComponent<engine::Camera>()->fieldOfView = kFieldOfView;
  auto* anim = lens->AddComponent<engine::Animator>();
  auto ctrl = std::make_shared<engine::AnimatorController>("FollowCamera");
  // The controller has only this trigger and no states, so "Launch" can be set by name.
  ctrl->AddParameter("Launch", engine::AnimatorParameterType::Trigger);
  anim->runtimeAnimatorController = ctrl;
  return rig->AddComponent<V_Camera>();
}

}  // namespace scenes::vortelk
