#pragma once
// The zones of a mission, made from the resources "MissionStartTrigger", "CheckPointTrigger" and
// "FinishTrigger" under one of its points: the start zone selects the mission for the car that enters;
// a checkpoint (or the finish) zone reports the first player car through it and goes.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class MissionController;

class MissionStartTrigger : public engine::Component {
 public:
  static constexpr float kArmDelay = 1.f;  // real seconds before the zone reacts
  engine::Ref<MissionController> _missionController;

  void OnEnable() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  std::string_view TypeName() const override { return "MissionStartTrigger"; }

 private:
  engine::Routine Arm();
};

class CheckPointTrigger : public engine::Component {
 public:
  engine::Ref<MissionController> _missionController;
  bool _hasTriggered = false;

  void Awake() override;
  void OnTriggerEnter(engine::Collider* other) override;
  std::string_view TypeName() const override { return "CheckPointTrigger"; }
};
