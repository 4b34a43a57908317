#pragma once
// A loading process of the arena scene loader: while a level loads it creates the mode's extra objects
// from resources, each at a stored pose with stored field settings, and lets the loader wait for them.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/appflow/ISceneLoadingProcess.h"
#include "game/appflow/WorldPositionAndRotation.h"

struct ModeSpawnTemplates {
  std::string templatePath;
  WorldPositionAndRotation positionAndRotation;
  // Creates the object under `parent`; a missing or non-object resource creates nothing.
  engine::Task<> SpawnObject(engine::Transform* parent) const;
};

class GameModeSetter : public engine::Component, public ISceneLoadingProcess {
 public:
  enum class GameMode { SinglePlayer = 0, Multiplayer = 1 };
  // Nothing sets it to Multiplayer: online levels also spawn the single-player list.
  static inline GameMode Mode = GameMode::SinglePlayer;
  static bool IsMultiplayer() { return Mode == GameMode::Multiplayer; }

  std::vector<ModeSpawnTemplates> singlePlayerSpawnTemplates;
  std::vector<ModeSpawnTemplates> multiplayerPlayerSpawnTemplates;

  engine::Task<> StartLoadProcess() override;
  // Completes once the level's car container is no longer setting its car up (tested every 0.1 s).
  static engine::Task<> AwaitCarSpawn();

  void Awake() override;
  std::string_view TypeName() const override { return "GameModeSetter"; }
};
