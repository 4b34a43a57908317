#pragma once
// The online derby's rules on this device: the cars still alive by their owners' actor numbers, this
// device's place (cars alive + 1 when its car is wrecked, 1 when it is the last car standing, the cars
// alive when it drops out) and the end of its match. There is no referee: every device decides its own.
#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/multiplayer/OnlineCallbacks.h"

class CarHealth;
class CarPhysicsController;

class MultiplayerDerbyGameMode : public OnlineCallbacks {
 public:
  engine::Ref<engine::Text> alivePlayerCount;  // "{0} / {1}"
  engine::Event<> onDerbyEnded;                // the scene shows the result panel on it

  int PlayerPlace = 0;
  int InGamePlayers = 0;
  int AlivePlayersCount() const { return static_cast<int>(_alivePlayerCars.size()); }
  bool IsGameEnded() const { return _isGameEnded; }

  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnPlayerLeftRoom(const engine::net::Player& player) override;
  void OnDisconnected(engine::net::DisconnectCause cause) override;
  std::string_view TypeName() const override { return "MultiplayerDerbyGameMode"; }

 private:
  struct Tracked {
    engine::Ref<CarHealth> health;
    int deathHandler = 0;
  };
  void Track(int actor, CarHealth* health);
  void Untrack(Tracked& t);
  void UpdateStatus();
  void RebuildTable();
  void ShowLabel();
  void CheckVictory();
  engine::Routine EndLater(float seconds);
  engine::Routine RebuildLater(float seconds);

  bool _isGameEnded = false;
  bool _started = false;
  std::map<int, Tracked> _alivePlayerCars;
  engine::Ref<CarHealth> _currentPlayerHealth;
  int _disconnectedPlayerPlace = -1;
  std::vector<engine::Ref<CarPhysicsController>> allVehiclesRaw;
};
