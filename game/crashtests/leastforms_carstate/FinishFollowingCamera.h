#pragma once
// The finish zone's sliding camera. Least form: follows a target from behind and above once started.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class FinishFollowingCamera : public engine::Component {
 public:
  engine::Ref<engine::Transform> target;
  engine::Vector3 offset{0.f, 4.f, -8.f};
  void StartFollow(engine::Transform* t) { target = t; }
  void LateUpdate() override {
    if (engine::Transform* t = target.get()) {
      transform()->SetPosition(t->position() + offset);
      transform()->LookAt(t->position());
    }
  }
  std::string_view TypeName() const override { return "FinishFollowingCamera"; }
};
