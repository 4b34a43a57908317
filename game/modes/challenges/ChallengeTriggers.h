#pragma once
// The ends of a course: the finish (it also ends the fall-cars race) and the loss zone. Each fires once,
// for a car's body only.
#include "engine/core/Component.h"

class WinTrigger : public engine::Component {
 public:
  bool isWin = false;  // fired
  void OnTriggerEnter(engine::Collider* other) override;
  std::string_view TypeName() const override { return "WinTrigger"; }
};

class ChallengeDeathTrigger : public engine::Component {
 public:
  bool isLose = false;  // fired
  void OnTriggerEnter(engine::Collider* other) override;
  std::string_view TypeName() const override { return "ChallengeDeathTrigger"; }
};
