#pragma once
// Two level triggers: one switches off whatever enters it, one puts it back at a spawn position.
#include "engine/core/Component.h"
#include "engine/core/math/Math.h"

namespace engine {
class GameObject;
}

// What entered: the object of the body found on the collider or its parents, else the collider's own.
engine::GameObject* EnteredObject(engine::Collider* other);

class TriggerDisabler : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider* other) override;
  std::string_view TypeName() const override { return "TriggerDisabler"; }
};

class TriggerRespawner : public engine::Component {
 public:
  engine::Vector3 spawnPosition;
  void OnTriggerEnter(engine::Collider* other) override;
  std::string_view TypeName() const override { return "TriggerRespawner"; }
};
