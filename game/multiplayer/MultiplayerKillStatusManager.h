#pragma once
// The room's kill table, a room object the master creates: every player's kills in this match with
// the nickname, by actor number. The device of a wrecked car credits the kill and tells the others;
// a credit that names this device's player raises its lifetime kills ("PLAYER_KILL_COUNT").
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/core/Event.h"
#include "game/multiplayer/OnlineCallbacks.h"

namespace engine::net {
class NetworkedView;
struct RpcArgs;
}  // namespace engine::net

class MultiplayerKillStatusManager : public OnlineCallbacks {
 public:
  static constexpr const char* kResource = "MultiplayerKillStatusManager";
  static constexpr const char* kLifetimeKills = "PLAYER_KILL_COUNT";

  // The table of this device; on the master it is created first when none exists.
  static MultiplayerKillStatusManager* Instance();
  // Runs at once when the table exists, else once when it is created here.
  static void AddCallbackOnCreate(std::function<void()> callback);
  static engine::Event<>& OnPlayerKillsUpdate();

  // Actor number to (kills, nickname).
  const std::map<int, std::pair<int, std::string>>& ScoreViews() const { return _scoreViews; }
  // Enters a player with 0 kills (kept when already there).
  void AddPlayer(int actor, const std::string& nickName = "") { _scoreViews.try_emplace(actor, 0, nickName); }
  // Counts a kill for `actor`; the device that owns the wrecked car calls it.
  void AddKill(int actor);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnPlayerEnteredRoom(const engine::net::Player& player) override;
  void OnPlayerLeftRoom(const engine::net::Player& player) override;
  std::string_view TypeName() const override { return "MultiplayerKillStatusManager"; }

 private:
  engine::net::NetworkedView* view() const;
  void OnUpdateKillCount(int sender, const engine::net::RpcArgs& args);
  void OnRequestUpdateStatus(int sender);
  // Takes the sender's wrecked, not yet credited car for this credit; false when it has none.
  bool TakeWreckOf(int sender);

  std::map<int, std::pair<int, std::string>> _scoreViews;
};
