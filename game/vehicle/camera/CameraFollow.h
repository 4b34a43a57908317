#pragma once
// A camera that keeps looking at its target, world up as up (the top follow camera of the crash tests).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class CameraFollow : public engine::Component {
 public:
  engine::Ref<engine::Transform> target;
  void Update() override {
    if (target) transform()->LookAt(target->position(), engine::Vector3::up);
  }
  std::string_view TypeName() const override { return "CameraFollow"; }
};
