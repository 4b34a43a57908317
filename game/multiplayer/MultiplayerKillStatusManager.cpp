/*
 * Keeps the kill table in step across devices by messages on the object's networked view. Start
 * fills the table from the room, publishes it through g_instance and runs the waiting callbacks; a
 * device that is not the master then asks the master for its counts. AddKill raises a count
 * locally and sends the new total, which OnUpdateKillCount accepts on the others either as a
 * credit backed by a wreck or as a resend from the master. Each accepted change raises
 * OnPlayerKillsUpdate.
 */
#include "game/multiplayer/MultiplayerKillStatusManager.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/RuntimeEpoch.h"
#include "engine/net/NetworkedView.h"
#include "game/multiplayer/RoomClientChannel.h"
#include "game/multiplayer/match/CarStateSync.h"
#include "game/vehicle/health_damage/CarHealth.h"

using engine::net::NetworkedView;
using engine::net::RpcArgs;
using engine::net::RpcTarget;

namespace {
constexpr const char* kUpdate = "UpdateKillCountForPlayer";
constexpr const char* kRequest = "RequestUpdateStatus";

engine::Ref<MultiplayerKillStatusManager> g_instance;
std::vector<std::function<void()>>& Pending() {
  static std::vector<std::function<void()>> pending;
  static engine::RuntimeEpoch epoch;
  // Callbacks queued in an earlier epoch are dropped, since the static list itself outlives it.
  if (epoch.Renewed()) pending.clear();
  return pending;
}
// Wrecked cars whose kill has been credited here, so each wreck raises a lifetime count at most once.
std::vector<engine::Ref<CarHealth>>& Credited() {
  static std::vector<engine::Ref<CarHealth>> credited;
  static engine::RuntimeEpoch epoch;
  if (epoch.Renewed()) credited.clear();
  return credited;
}
}  // namespace

engine::Event<>& MultiplayerKillStatusManager::OnPlayerKillsUpdate() { return OnlineEvent<MultiplayerKillStatusManager>(); }

MultiplayerKillStatusManager* MultiplayerKillStatusManager::Instance() {
  // g_instance is set in Start, not here, so the result can be null; code that must have the table
  // should wait with AddCallbackOnCreate.
  if (!g_instance) RoomClientChannel::InstantiateRoomObjectOnMaster<MultiplayerKillStatusManager>(kResource);
  return g_instance.get();
}

void MultiplayerKillStatusManager::AddCallbackOnCreate(std::function<void()> callback) {
  if (g_instance) {
    callback();
    return;
  }
  Pending().push_back(std::move(callback));
}

NetworkedView* MultiplayerKillStatusManager::view() const { return GetComponent<NetworkedView>(); }

void MultiplayerKillStatusManager::Awake() {
  // The handlers capture a reference that they test before use, so a message for a destroyed table
  // does nothing.
  engine::Ref<MultiplayerKillStatusManager> self = this;
  if (NetworkedView* v = view()) {
    v->AddRpcHandler(kUpdate, [self](int sender, const RpcArgs& a) {
      if (self) self->OnUpdateKillCount(sender, a);
    });
    v->AddRpcHandler(kRequest, [self](int sender, const RpcArgs&) {
      if (self) self->OnRequestUpdateStatus(sender);
    });
  }
}

// The view id is known from the start on, so the table goes live there.
void MultiplayerKillStatusManager::Start() {
  // The first table keeps the place; a second one neither replaces it nor runs the waiting
  // callbacks.
  if (!g_instance) g_instance = this;
  if (const engine::net::Room* room = Client().CurrentRoom()) {
    for (const auto& p : room->players) AddPlayer(p.actorNumber, p.nickName);
  }
  if (g_instance.get() == this) {
    // The list is moved out before it runs, so a callback can queue another without disturbing
    // this loop.
    auto pending = std::move(Pending());
    Pending().clear();
    for (auto& cb : pending) cb();
  }
  OnPlayerKillsUpdate().Invoke();
  if (!Client().IsMasterClient()) {
    // Kills counted before this device joined are unknown here, as AddPlayer entered everyone with
    // 0.
    if (NetworkedView* v = view()) v->RPC(kRequest, RpcTarget::MasterClient, RpcArgs{});
  }
}

void MultiplayerKillStatusManager::OnDestroy() {
  OnlineCallbacks::OnDestroy();
  _scoreViews.clear();
  if (g_instance.get() == this) g_instance = nullptr;
}

void MultiplayerKillStatusManager::OnPlayerEnteredRoom(const engine::net::Player& player) {
  // Assigns, unlike AddPlayer, so an actor number that enters again starts from 0.
  _scoreViews[player.actorNumber] = {0, player.nickName};
  OnPlayerKillsUpdate().Invoke();
}

void MultiplayerKillStatusManager::OnPlayerLeftRoom(const engine::net::Player& player) {
  _scoreViews.erase(player.actorNumber);
  OnPlayerKillsUpdate().Invoke();
}

void MultiplayerKillStatusManager::AddKill(int actor) {
  auto it = _scoreViews.find(actor);
  if (it == _scoreViews.end()) {
    engine::Debug::LogError("Missing Player Id!");
    return;
  }
  ++it->second.first;
  OnPlayerKillsUpdate().Invoke();
  // Sends the total and not a step of one: a count going from 2 to 3 sends {actor, 3}, which
  // receivers compare with their own 2.
  if (NetworkedView* v = view()) v->RPC(kUpdate, RpcTarget::Others, RpcArgs{{}, {actor, it->second.first}});
}

bool MultiplayerKillStatusManager::TakeWreckOf(int sender) {
  auto& credited = Credited();
  // References to cars that no longer exist are removed first, so the list does not grow over a
  // long match.
  std::erase_if(credited, [](const engine::Ref<CarHealth>& h) { return !h; });
  for (CarStateSync* car : engine::FindObjectsOfType<CarStateSync>()) {
    if (car->ownerActor() != sender) continue;
    auto* health = car->GetComponent<CarHealth>();
    if (!health || !health->IsCarWrecked()) continue;
    bool seen = false;
    for (auto& h : credited) seen = seen || h.get() == health;
    // A wreck already used for a credit is passed over, but the search goes on, as the sender may
    // own another car.
    if (seen) continue;
    credited.push_back(health);
    return true;
  }
  return false;
}

void MultiplayerKillStatusManager::OnUpdateKillCount(int sender, const RpcArgs& args) {
  if (args.ints.size() != 2) {
    engine::Debug::LogWarning("[MultiplayerKillStatusManager] malformed kill count dropped");
    return;
  }
  const int actor = args.ints[0];
  const int count = args.ints[1];
  auto it = _scoreViews.find(actor);
  // An unknown actor counts as 0. The count is compared before TakeWreckOf runs, because that call
  // uses up the wreck; a count that is not one higher must not spend it.
  const int before = it == _scoreViews.end() ? 0 : it->second.first;
  // A credit is one more kill from the device whose car was just wrecked; the master may also resend
  // the counts it holds. Nothing else changes the table.
  const bool credit = count == before + 1 && TakeWreckOf(sender);
  const engine::net::Room* room = Client().CurrentRoom();
  // The master may set a count to any value from 0 up: a late joiner holding 0 that receives 4
  // takes it here, since 4 is not 0 + 1.
  const bool resend = !credit && room && sender == room->masterClientId && count >= 0;
  if (!credit && !resend) {
    engine::Debug::LogWarning("[MultiplayerKillStatusManager] dropped kill count " + std::to_string(count) +
                              " for player " + std::to_string(actor) + " from player " + std::to_string(sender));
    return;
  }
  if (it != _scoreViews.end()) {
    it->second.first = count;
  } else {
    engine::Debug::LogError("Missing Player Id!");
  }
  OnPlayerKillsUpdate().Invoke();
  // Only a credit raises the saved lifetime count; a resend repeats kills that were counted
  // before.
  if (credit && actor == Client().LocalActorNumber()) {
    engine::PlayerPrefs::SetInt(kLifetimeKills, engine::PlayerPrefs::GetInt(kLifetimeKills, 0) + 1);
    engine::PlayerPrefs::Save();
  }
}

void MultiplayerKillStatusManager::OnRequestUpdateStatus(int /*sender*/) {
  if (!Client().IsMasterClient()) return;
  NetworkedView* v = view();
  if (!v) return;
  for (const auto& [actor, entry] : _scoreViews) {
    // Zeros are left out because joiners start there. The answer goes to all other devices, and
    // those already holding the count just set it again.
    if (entry.first > 0) v->RPC(kUpdate, RpcTarget::Others, RpcArgs{{}, {actor, entry.first}});
  }
}
