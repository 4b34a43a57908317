#pragma once
// The greeting when the garage starts: the cross-promotion popup every few garage entries, otherwise
// the rate popup; then the age question on the first run or the day's calendar; then the menu music.
#include "engine/core/Component.h"

class RewardAndRateusIniter : public engine::Component {
 public:
  void Start() override;
  std::string_view TypeName() const override { return "RewardAndRateusIniter"; }
};
