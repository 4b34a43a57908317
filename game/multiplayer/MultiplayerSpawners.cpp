#include "game/multiplayer/MultiplayerSpawners.h"

#include "engine/core/RuntimeEpoch.h"
#include "engine/core/Scene.h"

std::vector<MultiplayerSpawners::Pending>& MultiplayerSpawners::pending() {
  static std::vector<Pending> list;
  static engine::RuntimeEpoch epoch;
  if (epoch.Renewed()) {
    list.clear();
    engine::SceneManager::sceneUnloaded().Add([](const std::string&) {
      std::erase_if(pending(), [](const Pending& p) { return !p.owner; });
    });
  }
  return list;
}

engine::Event<>& MultiplayerSpawners::onPlayerCarRespawned() {
  static engine::Event<> e;
  return e;
}

void MultiplayerSpawners::AddCallbackOnPlayerCarSpawn(engine::Object* owner, std::function<void()> action) {
  MultiplayerSpawners* s = Instance();
  if (s && s->PlayerCar) {
    action();
    return;
  }
  auto& list = pending();
  std::erase_if(list, [](const Pending& p) { return !p.owner; });
  list.push_back({owner, std::move(action)});
}

void MultiplayerSpawners::PlayerCarSpawned(engine::GameObject* car, engine::Component* controller,
                                           engine::Component* health) {
  PlayerCar = car;
  PlayerController = controller;
  PlayerCarHealth = health;
  auto list = std::move(pending());
  pending().clear();
  for (auto& p : list) {
    if (p.owner) p.action();
  }
}
