#pragma once
// The room's coin spawner, a room object the master owns: while two or more players are in the room it
// places one coin 60 s after the start or after the last pick. The master grants each coin to the first
// player who claims it; the coin passes with the room to a new master.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector3.h"
#include "game/multiplayer/OnlineCallbacks.h"

namespace engine::net {
class NetworkedView;
struct RpcArgs;
}  // namespace engine::net
class MultiplayerCoin;

class MultiplayerCoinManager : public OnlineCallbacks {
 public:
  static constexpr const char* kResource = "MultiplayerCoinManager";
  static MultiplayerCoinManager* Instance();
  static engine::Event<>& OnCoinPickedUpEvent();

  float coinSpawnRate = 60.f;

  bool isTicking() const { return _isTicking; }
  bool isCoinSpawned() const { return _isCoinSpawned; }
  float currentTime() const { return _currentTime; }

  // The coin's claim reached the master: the first claimer gets it.
  void Grant(MultiplayerCoin* coin, int picker);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnMasterClientSwitched(const engine::net::Player& master) override;
  void OnPlayerEnteredRoom(const engine::net::Player& player) override;
  void OnPlayerLeftRoom(const engine::net::Player& player) override;
  std::string_view TypeName() const override { return "MultiplayerCoinManager"; }

 private:
  engine::net::NetworkedView* view() const;
  bool FromMaster(int sender) const;
  void StartTimer(float seconds);
  void StopTimer();
  engine::Routine Tick();
  void SpawnCoin();
  void OnRequestStatus(int sender, const engine::net::RpcArgs& args);
  void OnUpdateTimer(int sender, const engine::net::RpcArgs& args);
  void OnPickedUp(int sender);
  void OnPlayerPicked(int sender, const engine::net::RpcArgs& args);

  float _currentTime = 0.f;
  bool _isTicking = false;
  bool _wasTimeInitialized = false;
  bool _isCoinSpawned = false;
  engine::RoutineHandle _coinSpawnTimerRoutine;
};

// The free-ride map's coin points.
class MultiplayerCoinPositionDataProxy : public engine::Component {
 public:
  static inline engine::Ref<MultiplayerCoinPositionDataProxy> Instance;
  std::vector<engine::Vector3> coinSpawnPositions;
  const std::vector<engine::Vector3>& CoinSpawnPositions() const { return coinSpawnPositions; }
  void Awake() override;
  std::string_view TypeName() const override { return "MultiplayerCoinPositionDataProxy"; }
};
