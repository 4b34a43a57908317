#pragma once
// The level's time limit: counts down once started and ends the level at zero.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"

class LevelTimer : public engine::Component {
 public:
  float time = 0.f;
  float timer = 120.f;
  bool enableTimer = false;
  engine::Ref<engine::Text> timeText;
  engine::Ref<engine::Animator> _animator;
  void StartTimer() { enableTimer = true; }
  void EndLevel();
  void Start() override;
  void Update() override;
  std::string_view TypeName() const override { return "LevelTimer"; }
};
