#pragma once
// The crash tests' look-at camera. Least form: looks at its target every frame.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class CameraFollow : public engine::Component {
 public:
  engine::Ref<engine::Transform> target;
  void LateUpdate() override {
    if (engine::Transform* t = target.get()) transform()->LookAt(t->position());
  }
  std::string_view TypeName() const override { return "CameraFollow"; }
};
