#pragma once
// The level's spawn points: the player's, the computer cars' and the online cars'.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/foundation/utils/singletons/ComponentSingleton.h"

enum class SpawnPositionType { SinglePlayer = 0, Bots = 1, Multiplayer = 2 };

class SpawnPointProxy : public Common::Utils::ComponentSingleton<SpawnPointProxy> {
 public:
  std::vector<engine::Ref<engine::Transform>> playerSpawnPosition;
  std::vector<engine::Ref<engine::Transform>> botSpawnPosition;
  std::vector<engine::Ref<engine::Transform>> multiplayerSpawnPosition;

  // Callers copy the list into their own when they are created.
  const std::vector<engine::Ref<engine::Transform>>& GetSpawnPosition(SpawnPositionType kind) const {
    switch (kind) {
      case SpawnPositionType::SinglePlayer:
        return playerSpawnPosition;
      case SpawnPositionType::Bots:
        return botSpawnPosition;
      default:
        return multiplayerSpawnPosition;
    }
  }
  std::string_view TypeName() const override { return "SpawnPointProxy"; }

 protected:
  void Init() override {}
};
