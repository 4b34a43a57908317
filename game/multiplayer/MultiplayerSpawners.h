#pragma once
// The online match's spawner. Least form: this device's car, its spawn callbacks and the respawn
// event. Callbacks are kept with their owner and dropped once the owner is gone.
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/utils/singletons/ComponentSingleton.h"

class MultiplayerSpawners : public Common::Utils::ComponentSingleton<MultiplayerSpawners> {
 public:
  engine::Ref<engine::Component> PlayerController;  // the car's CarPhysicsController
  engine::Ref<engine::Component> PlayerCarHealth;   // its CarHealth
  engine::Ref<engine::GameObject> PlayerCar;

  static void AddCallbackOnPlayerCarSpawn(engine::Object* owner, std::function<void()> action);
  static engine::Event<>& onPlayerCarRespawned();
  // Sets this device's car and runs the kept callbacks (the spawn itself is the online spawner's).
  void PlayerCarSpawned(engine::GameObject* car, engine::Component* controller, engine::Component* health);
  std::string_view TypeName() const override { return "MultiplayerSpawners"; }

 protected:
  void Init() override {}

 private:
  struct Pending {
    engine::Ref<engine::Object> owner;
    std::function<void()> action;
  };
  static std::vector<Pending>& pending();
};
