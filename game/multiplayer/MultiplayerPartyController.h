#pragma once
// The online match's game-wide state: the play mode, the online mode, and while online the party
// controller, a persistent object that keeps for every room player whether it has loaded the match
// scene and spawned its car (the loaded handshake), raising StartGame once all have.
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/net/RoomTypes.h"
#include "game/multiplayer/OnlineCallbacks.h"

class MultiplayerPartyController : public OnlineCallbacks {
 public:
  enum class GameMode { Multiplayer = 0, SinglePlayer = 1 };
  enum class MultiplayerMode { Derby = 0, FreeRide = 1, None = 2 };

  static inline MultiplayerMode ModeInMultiplayer = MultiplayerMode::None;
  static GameMode Mode() { return mode_; }
  // Multiplayer creates the controller (and turns an unset online mode into free ride); single player
  // destroys it.
  static void SetMode(GameMode mode);
  // Created from the resource "MultiplayerPartyController" when there is none, kept across loads.
  static MultiplayerPartyController* Instance();
  static engine::Event<>& StartGame();

  std::vector<std::pair<engine::net::Player, bool>> statusPlayerLoaded;

  // Every current player's flag to false (the pre-game countdown, before the map loads).
  void NotifyStartLoadScene();
  // Tells the others this device has loaded (event 12) and marks itself loaded.
  void NotifySceneLoaded();
  bool CheckAllPlayersConnected() const;

  void OnEnable() override;
  void OnDestroy() override;
  void OnPlayerEnteredRoom(const engine::net::Player& player) override;
  void OnPlayerLeftRoom(const engine::net::Player& player) override;
  void OnRoomPropertiesUpdate(const engine::net::Properties&) override;
  void OnEvent(uint8_t code, const engine::net::Value& payload, int senderActor) override;
  std::string_view TypeName() const override { return "MultiplayerPartyController"; }

 private:
  void RebuildTable();
  void MarkLoaded(int actor);
  static inline GameMode mode_ = GameMode::SinglePlayer;
};
