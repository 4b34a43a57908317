#pragma once
// The head-on wall test's impact volume, and the standing target car that counts as a wall.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class HeadOnWallPreImpactTrigger : public engine::Component {
 public:
  bool triggered = false;
  void OnTriggerEnter(engine::Collider* other) override;
  std::string_view TypeName() const override { return "HeadOnWallPreImpactTrigger"; }

 private:
  engine::Routine EndAfterImpact();
};

class finishCarContainer : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> cars;  // switched off, named like the car they copy
  void Start() override;
  void SetUpFinishCar(engine::GameObject* car);
  std::string_view TypeName() const override { return "finishCarContainer"; }
};
