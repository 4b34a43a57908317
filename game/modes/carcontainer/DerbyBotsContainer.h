#pragma once
// The referee of the crash-test front end's derby maps: it spawns the round's computer cars (the derby
// trial's cars, or as many as the start panel chose), measures the round time, counts the wrecked
// computer cars every frame, and once all are wrecked slows time and opens the win panel. A wrecked
// player ends the round with the lost panel.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class CarHealth;

class DerbyBotsContainer : public engine::Component {
 public:
  static inline engine::Ref<DerbyBotsContainer> Instance;
  // Real seconds of slow motion between the last wreck and the result.
  static constexpr float kSlowMotionSeconds = 5.f;
  static constexpr float kSlowMotionScale = 0.2f;

  int BotsCount = 3;
  float time = 0.f;     // round time, game seconds
  int botsCrashed = 0;  // wrecked computer cars counted in the latest frame
  // The models a free-for-all draws its computer cars from, in order (scene data).
  std::vector<std::string> freeForAllBots;

  bool AllBotsCrashed() const { return _allBotsCrashed; }
  bool gameInProgress() const { return _gameInProgress; }
  // The round's computer cars (entries read empty once a car is gone).
  const std::vector<engine::Ref<CarHealth>>& carHealths() const { return _carHealths; }

  // Starts a round: its computer cars are spawned on the level's bot spawn points and chase the player.
  void StartBots();
  // Stops the round clock.
  void SetEndGame();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "DerbyBotsContainer"; }

 private:
  engine::Routine MainCycle();
  engine::Routine GameOver(bool win);
  engine::Task<> SpawnBotWithName(std::string carName, int botId);
  void WatchPlayer();
  void ClearBots();

  std::vector<engine::Ref<engine::Transform>> _spawnPoints;
  std::vector<engine::Ref<CarHealth>> _carHealths;
  std::vector<engine::Ref<engine::GameObject>> _bots;
  bool _allBotsCrashed = false;
  bool _gameInProgress = false;
  bool _gameOverStarted = false;
  int playerDeathHandler_ = 0;
  engine::Ref<CarHealth> watchedPlayer_;
};
