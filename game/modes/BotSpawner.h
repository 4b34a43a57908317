#pragma once
// Creates and tracks the computer cars of a derby or a fall-cars race: each a car of the car table other
// than the player's, no model twice, on its own spawn point, driven by the car package's computer driver
// through the same car physics as the player's car. When every one of them is wrecked it slows time.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/foundation/utils/singletons/ComponentSingleton.h"
#include "game/modes/derby/BotScripts.h"
#include "game/modes/derby/CarWithName.h"

class CarHealth;

class BotSpawner : public Common::Utils::ComponentSingleton<BotSpawner> {
 public:
  struct IdWithPosition {
    std::string Id;
    engine::Ref<engine::Transform> Position;
  };

  std::vector<engine::Ref<engine::Rigidbody>> bots;
  std::vector<engine::Ref<engine::Transform>> SpawnPoints;  // scene data: one per car, in order
  int botCount = 3;
  std::vector<engine::Ref<CarHealth>> _carHealths;
  std::vector<int> botCarsPrefabsIndexes;  // scene data: one entry per car of the car table
  bool allBotsCrashed = false;
  bool GameInProgress = false;
  float time = 0.f;
  int botsCrashed = 0;
  // Scene data the logic does not read.
  engine::Ref<engine::GameObject> player;
  engine::Ref<engine::Object> cfgPursuit, cfgFallcars;
  std::vector<engine::Ref<engine::Transform>> carParents;
  engine::Ref<engine::Component> damageController;
  std::vector<BotScripts> botScripts;
  std::vector<CarWithName> botCarsPrefabs;
  engine::Ref<engine::Component> controllerInstance;
  bool isTest = false;
  std::vector<IdWithPosition> _idWithPositions;
  engine::Ref<engine::Transform> waypoints;

  int BotsCount() const { return botCount; }
  int spawnedCount() const { return static_cast<int>(bots.size()); }
  // Every car asked for was placed, or given up on.
  bool spawnDone() const { return spawnDone_; }

  void StartBots(int count);
  void StartBotsCor();
  void StartBotsFallCars();
  void ActivateBots();
  void DeactivateBots();

  void Start() override;
  void Update() override;
  std::string_view TypeName() const override { return "BotSpawner"; }

 protected:
  void Init() override;

 private:
  enum class Kind { Derby, FallCars };
  engine::Routine SpawnBots(Kind kind);
  engine::Routine DisableDriverNextFrame(engine::Ref<engine::GameObject> car);
  engine::Routine AllCrashedEnd();
  engine::GameObject* SpawnOne(Kind kind, int candidate, engine::Transform* point);
  bool spawning_ = false;
  bool spawnDone_ = false;
};
