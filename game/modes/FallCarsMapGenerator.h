#pragma once
// The fall-cars race. Least form: the racing cars' bodies and the player's, and the round calls the
// round frame makes (start at GO, the player's defeat, the win when every other car is out).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/CarAIController.h"
#include "game/foundation/utils/singletons/ComponentSingleton.h"

class FallCarsMapGenerator : public Common::Utils::ComponentSingleton<FallCarsMapGenerator> {
 public:
  std::vector<engine::Ref<engine::Rigidbody>> players;
  engine::Ref<engine::Rigidbody> player;
  engine::Ref<engine::CarWaypointsContainer> RCCwps;  // the computer cars' path
  void StartGame() {}
  void Lose(bool /*isFall*/) {}
  void Win() {}
  std::string_view TypeName() const override { return "FallCarsMapGenerator"; }

 protected:
  void Init() override {}
};
