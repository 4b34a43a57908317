#pragma once
// What the car code asks of an online match beyond its mode: this device's car from the online
// spawner, the room's kill table and the death screen's mark. The online session installs these with
// its match hooks (game/appflow/online/OnlineMatch.h); the car code reaches them only in multiplayer.
#include <functional>
#include <optional>

#include "engine/core/Event.h"

namespace engine {
class Object;
}
class CarHealth;
class CarPhysicsController;

class OnlineCarHooks {
 public:
  struct PlayerCar {
    CarPhysicsController* controller = nullptr;
    CarHealth* health = nullptr;
  };

  virtual ~OnlineCarHooks() = default;
  // Runs `action` at once when this device's car is spawned, else at its spawn, while `owner` lives.
  virtual void AddCallbackOnPlayerCarSpawn(engine::Object* owner, std::function<void()> action) = 0;
  // This device's car came back (online free ride).
  virtual engine::Event<>& onPlayerCarRespawned() = 0;
  // This device's car as the online spawner holds it; none while the match has no spawner.
  virtual std::optional<PlayerCar> CurrentPlayerCar() const = 0;
  // Counts a kill for the player `actor` in the room's kill table, now or once the table exists.
  virtual void AddKill(int actor) = 0;
  // The match's player objects are spawning: the player is not dead.
  virtual void ClearDeathMark() = 0;

  static OnlineCarHooks* Installed();
  static void Install(OnlineCarHooks* hooks);
};
