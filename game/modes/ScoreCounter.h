#pragma once
// Crash points of a scoring car. Least form: the running crash score the impact adapter feeds.
#include "engine/core/Component.h"

class ScoreCounter : public engine::Component {
 public:
  float score = 0.f;
  int crashCalls = 0;
  void CrashScore(float damage);
  std::string_view TypeName() const override { return "ScoreCounter"; }
};
