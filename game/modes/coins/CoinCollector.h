#pragma once
// On the player's car: picks up the coins it touches.
#include "engine/core/Component.h"

class CoinCollector : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider* other) override;
  std::string_view TypeName() const override { return "CoinCollector"; }
};
