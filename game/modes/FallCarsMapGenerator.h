#pragma once
// The fall-cars race. Least form: the racing cars' bodies and the player's, taken from the spawner.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "game/foundation/utils/singletons/ComponentSingleton.h"

class FallCarsMapGenerator : public Common::Utils::ComponentSingleton<FallCarsMapGenerator> {
 public:
  std::vector<engine::Ref<engine::Rigidbody>> players;
  engine::Ref<engine::Rigidbody> player;
  std::string_view TypeName() const override { return "FallCarsMapGenerator"; }

 protected:
  void Init() override;
};
