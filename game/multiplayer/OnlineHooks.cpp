/*
 * Answers what lower layers ask about the online match by forwarding to the party controller, the
 * spawner, the kill table and the death screen. Two adapters without state of their own do this,
 * so an answer reflects the moment of the call. InstallOnlineHooks registers both.
 */
#include "game/multiplayer/OnlineHooks.h"

#include "game/appflow/online/OnlineMatch.h"
#include "game/multiplayer/match/MultiplayerDeathScreen.h"
#include "game/multiplayer/MultiplayerKillStatusManager.h"
#include "game/multiplayer/MultiplayerPartyController.h"
#include "game/multiplayer/MultiplayerSpawners.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/gamemode/OnlineCarHooks.h"
#include "game/vehicle/health_damage/CarHealth.h"

namespace {

using MPC = MultiplayerPartyController;

class MatchHooks final : public OnlineMatchHooks {
 public:
  bool IsMultiplayer() const override { return MPC::Mode() == MPC::GameMode::Multiplayer; }
  Kind ModeInMultiplayer() const override {
    switch (MPC::ModeInMultiplayer) {
      case MPC::MultiplayerMode::Derby: return Kind::Derby;
      case MPC::MultiplayerMode::FreeRide: return Kind::FreeRide;
      case MPC::MultiplayerMode::None: break;
    }
    return Kind::None;
  }
  void SwitchToSinglePlayer() override { MPC::SetMode(MPC::GameMode::SinglePlayer); }
};

class CarHooks final : public OnlineCarHooks {
 public:
  void AddCallbackOnPlayerCarSpawn(engine::Object* owner, std::function<void()> action) override {
    MultiplayerSpawners::AddCallbackOnPlayerCarSpawn(owner, std::move(action));
  }
  engine::Event<>& onPlayerCarRespawned() override { return MultiplayerSpawners::onPlayerCarRespawned(); }
  std::optional<PlayerCar> CurrentPlayerCar() const override {
    MultiplayerSpawners* spawner = MultiplayerSpawners::Instance();
    // No spawner gives nullopt, while a spawner that holds no car yet gives a PlayerCar with null
    // pointers, so callers have to check both levels.
    if (!spawner) return std::nullopt;
    return PlayerCar{spawner->PlayerController.get(), spawner->PlayerCarHealth.get()};
  }
  void AddKill(int actor) override {
    if (MultiplayerKillStatusManager* table = MultiplayerKillStatusManager::Instance()) {
      table->AddKill(actor);
      return;
    }
    // A kill can be reported before the table exists, so it waits for the table's creation. The
    // actor is captured by value and the instance is looked up again when the callback runs.
    MultiplayerKillStatusManager::AddCallbackOnCreate([actor] {
      if (auto* t = MultiplayerKillStatusManager::Instance()) t->AddKill(actor);
    });
  }
  void ClearDeathMark() override { MultiplayerDeathScreen::isDead = false; }
};

}  // namespace

void InstallOnlineHooks() {
  // Static because Install receives bare pointers that must outlive this call; repeated calls pass
  // the same two objects.
  static MatchHooks match;
  static CarHooks cars;
  OnlineMatch::Install(&match);
  OnlineCarHooks::Install(&cars);
}
