#pragma once
// A one-shot jump of a course: the first touch of its trigger lets its body go and throws it up and
// forward.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

class JumpManager : public engine::Component {
 public:
  bool isJumping = false;
  engine::Ref<engine::Rigidbody> body;  // scene data
  void StartJump();
  std::string_view TypeName() const override { return "JumpManager"; }
};

class JumpTrigger : public engine::Component {
 public:
  engine::Ref<JumpManager> manager;
  void OnCollisionEnter(const engine::Collision& collision) override;
  std::string_view TypeName() const override { return "JumpTrigger"; }
};
