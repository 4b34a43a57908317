#pragma once
// The older self-contained trial timer of a course: a start and an end trigger, a clock shown while it
// runs. It pays and stores nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class ChallengeTrigger;

class ChallengeManager : public engine::Component {
 public:
  engine::Ref<ChallengeTrigger> start;
  engine::Ref<ChallengeTrigger> end;
  bool isChallenge = false;
  engine::Ref<engine::GameObject> challengeGUI;
  engine::Ref<engine::Text> challengeTimer;
  float challengeTime = 0.f;

  void StartChallenge();
  void EndChallege();
  void Awake() override;
  void Update() override;
  std::string_view TypeName() const override { return "ChallengeManager"; }
};

class ChallengeTrigger : public engine::Component {
 public:
  bool isStart = false;
  engine::Ref<ChallengeManager> manager;
  void OnTriggerEnter(engine::Collider* other) override;
  std::string_view TypeName() const override { return "ChallengeTrigger"; }
};
