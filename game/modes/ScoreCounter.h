#pragma once
// Crash points of a scoring car. Least form: the running crash score the impact adapter feeds.
#include "game/vehicle/health_damage/RoundHooks.h"

class ScoreCounter : public CrashScoreCounter {
 public:
  float score = 0.f;
  int crashCalls = 0;
  void CrashScore(float damage) override;
  std::string_view TypeName() const override { return "ScoreCounter"; }
};
