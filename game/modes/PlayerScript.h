#pragma once
// Marks the human player's car in single player; the car picks up coins from then on.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/modes/coins/CoinCollector.h"
#include "game/vehicle/health_damage/RoundHooks.h"

class PlayerScript : public engine::Component, public PlayerCarMark {
 public:
  void Awake() override {
    if (!GetComponent<CoinCollector>()) gameObject()->AddComponent<CoinCollector>();
  }
  std::string_view TypeName() const override { return "PlayerScript"; }
};
