#pragma once
// On the rate-us panel: it stays shown only after more than two finished levels in a row of play,
// and then restarts the count.
#include "engine/core/Component.h"

class RateUsLevelEndCheck : public engine::Component {
 public:
  void OnEnable() override;
  std::string_view TypeName() const override { return "RateUsLevelEndCheck"; }
};
