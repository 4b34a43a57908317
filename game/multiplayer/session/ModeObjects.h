#pragma once
// Scene objects that depend on the play mode: removed in one mode, or switched on in exactly one;
// the switcher also thins particle effects at the lower quality levels.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/multiplayer/MultiplayerPartyController.h"

class DestroyIfGameMode : public engine::Component {
 public:
  MultiplayerPartyController::GameMode modeToDestroy = MultiplayerPartyController::GameMode::SinglePlayer;
  void Awake() override;
  std::string_view TypeName() const override { return "DestroyIfGameMode"; }
};

class GameModeGameObjectSwitcher : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> singlePlayerObjects, multiplayerObjects;
  static constexpr int kMaxParticles = 50;
  void Awake() override;
  void Start() override;
  std::string_view TypeName() const override { return "GameModeGameObjectSwitcher"; }

 private:
  engine::Routine ThinParticles(int quality);
};
