#include "game/multiplayer/MultiplayerKillStatusManager.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/net/NetworkedView.h"

namespace {
engine::Ref<MultiplayerKillStatusManager> g_instance;
std::vector<std::function<void()>>& Pending() {
  static std::vector<std::function<void()>> pending;
  return pending;
}
}  // namespace

MultiplayerKillStatusManager* MultiplayerKillStatusManager::Instance() { return g_instance.get(); }

void MultiplayerKillStatusManager::AddCallbackOnCreate(std::function<void()> callback) {
  if (g_instance) {
    callback();
    return;
  }
  Pending().push_back(std::move(callback));
}

void MultiplayerKillStatusManager::Awake() {
  g_instance = this;
  auto pending = std::move(Pending());
  Pending().clear();
  for (auto& cb : pending) cb();
}

void MultiplayerKillStatusManager::OnDestroy() {
  if (g_instance.get() == this) g_instance = nullptr;
}

void MultiplayerKillStatusManager::AddKill(int actor) {
  auto it = kills.find(actor);
  if (it == kills.end()) {
    engine::Debug::LogError("Missing Player Id!");
    return;
  }
  ++it->second;
  onKillsUpdated.Invoke();
  if (auto* view = GetComponent<engine::net::NetworkedView>()) {
    view->RPC("UpdateKillCountForPlayer", engine::net::RpcTarget::Others, engine::net::RpcArgs{{}, {actor, it->second}});
  }
}
