/*
 * Holds the play mode and runs the loaded handshake for the online match. SetMode creates or
 * destroys the single controller, and RebuildTable lists the room's players with their flags down.
 * NotifySceneLoaded sends this device's report and marks it locally, while reports from others
 * arrive in OnEvent; both end in MarkLoaded, which raises StartGame when no flag is left down.
 */
#include "game/multiplayer/MultiplayerPartyController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/RuntimeEpoch.h"
#include "game/appflow/online/OnlineEventCode.h"
#include "game/multiplayer/OnlineHooks.h"

namespace {
engine::Ref<MultiplayerPartyController> g_instance;
}

engine::Event<>& MultiplayerPartyController::StartGame() {
  static engine::Event<> e;
  static engine::RuntimeEpoch epoch;
  // A new epoch drops the handlers of the previous one, as the static event lives on.
  if (epoch.Renewed()) {
    e.Clear();
    e.Add([] {});  // one empty handler, so raising it never finds it empty
  }
  return e;
}

MultiplayerPartyController* MultiplayerPartyController::Instance() {
  if (g_instance) return g_instance.get();
  engine::GameObject* go = nullptr;
  if (auto prefab = engine::Resources::Load<engine::Prefab>("MultiplayerPartyController")) {
    go = engine::Instantiate(prefab);
  } else {
    go = engine::GameObject::Create("MultiplayerPartyController");
  }
  auto* c = go->GetComponent<MultiplayerPartyController>();
  // The component is added when the prefab lacks it, or when a bare object stands in for a missing
  // prefab, so the result has one either way.
  if (!c) c = go->AddComponent<MultiplayerPartyController>();
  engine::DontDestroyOnLoad(go);
  g_instance = c;
  return c;
}

void MultiplayerPartyController::SetMode(GameMode mode) {
  InstallOnlineHooks();
  mode_ = mode;
  if (mode == GameMode::SinglePlayer) {
    if (g_instance) engine::Destroy(g_instance->gameObject());
    // Cleared at once, so that Instance() does not hand out the object that is being destroyed.
    g_instance = nullptr;
    return;
  }
  Instance();
  // Only an unset mode becomes free ride; a derby chosen before this call stays.
  if (ModeInMultiplayer == MultiplayerMode::None) ModeInMultiplayer = MultiplayerMode::FreeRide;
}

void MultiplayerPartyController::OnEnable() {
  OnlineCallbacks::OnEnable();
  RebuildTable();
}

void MultiplayerPartyController::OnDestroy() {
  OnlineCallbacks::OnDestroy();
  if (g_instance.get() == this) g_instance = nullptr;
}

void MultiplayerPartyController::RebuildTable() {
  statusPlayerLoaded.clear();
  const engine::net::Room* room = Client().CurrentRoom();
  // Outside a room the table is left empty.
  if (!room) return;
  statusPlayerLoaded.reserve(static_cast<size_t>(room->maxPlayers));
  for (auto& p : room->players) statusPlayerLoaded.emplace_back(p, false);
}

void MultiplayerPartyController::NotifyStartLoadScene() {
  for (auto& e : statusPlayerLoaded) e.second = false;
}

void MultiplayerPartyController::NotifySceneLoaded() {
  int me = Client().LocalActorNumber();
  Client().RaiseEvent(static_cast<uint8_t>(OnlineEventCode::SceneLoaded), engine::net::Value(me),
                      engine::net::ReceiverGroup::Others);
  // The event goes to the others only, so this device has to raise its own flag.
  MarkLoaded(me);
}

bool MultiplayerPartyController::CheckAllPlayersConnected() const {
  // An empty table passes, as no flag is down.
  for (auto& e : statusPlayerLoaded) {
    if (!e.second) return false;
  }
  return true;
}

void MultiplayerPartyController::OnPlayerEnteredRoom(const engine::net::Player& player) {
  for (auto& e : statusPlayerLoaded) {
    // A player that RebuildTable has already listed keeps its entry and its flag, so nobody
    // appears twice.
    if (e.first.actorNumber == player.actorNumber) return;
  }
  statusPlayerLoaded.emplace_back(player, false);
}

void MultiplayerPartyController::OnPlayerLeftRoom(const engine::net::Player& player) {
  std::erase_if(statusPlayerLoaded, [&](const auto& e) { return e.first.actorNumber == player.actorNumber; });
}

void MultiplayerPartyController::OnRoomPropertiesUpdate(const engine::net::Properties&) { RebuildTable(); }

void MultiplayerPartyController::OnEvent(uint8_t code, const engine::net::Value& payload, int senderActor) {
  if (code != static_cast<uint8_t>(OnlineEventCode::SceneLoaded)) return;
  if (!payload.IsInt()) {
    engine::Debug::LogWarning("[MultiplayerPartyController] malformed scene-loaded event dropped");
    return;
  }
  // The server's stamp says who sent it; a player can only report itself loaded.
  if (payload.AsInt() != senderActor) {
    engine::Debug::LogWarning("[MultiplayerPartyController] scene-loaded event for another player dropped");
    return;
  }
  // From here the sender and the payload are the same number.
  MarkLoaded(senderActor);
}

void MultiplayerPartyController::MarkLoaded(int actor) {
  bool found = false;
  for (auto& e : statusPlayerLoaded) {
    if (e.first.actorNumber == actor) {
      e.second = true;
      found = true;
      break;
    }
  }
  if (!found) engine::Debug::Log("Player not found!");
  // Checked after each report: with flags true, true and false, the third player's report makes
  // this pass.
  if (CheckAllPlayersConnected()) StartGame().Invoke();
}
