/*
 * Runs the room's coin cycle: countdown, spawn, grant, then the countdown again. The master
 * creates the coin, decides who gets it and announces this to every device, which then updates its
 * flags, and the picker's device stores the reward. A joining device asks the master for the
 * current state in Start. StartTimer is the single way into the countdown, so its conditions hold
 * for spawns, joins and a change of master alike.
 */
#include "game/multiplayer/match/MultiplayerCoinManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Random.h"
#include "engine/locale/Localization.h"
#include "engine/media/AudioSource.h"
#include "engine/net/NetworkedView.h"
#include "game/appflow/sound/SkarnSoundManager.h"
#include "game/multiplayer/MultiplayerExtensions.h"
#include "game/multiplayer/RoomClientChannel.h"
#include "game/multiplayer/match/MultiplayerCoin.h"
#include "game/multiplayer/session/OnlineNotices.h"
#include "game/profile/CurrenciesInGame.h"

using engine::net::NetworkedView;
using engine::net::RpcArgs;
using engine::net::RpcTarget;

namespace {
constexpr const char* kRequest = "RequestUpdateStatus";
constexpr const char* kTimer = "UpdateCoinTimer";
constexpr const char* kPickedUp = "NotifyCoinPickedUp";
constexpr const char* kPlayerPicked = "OnPlayerPickedUpCoin";

engine::Ref<MultiplayerCoinManager> g_instance;
}  // namespace

engine::Event<>& MultiplayerCoinManager::OnCoinPickedUpEvent() { return OnlineEvent<MultiplayerCoinManager>(); }

// The reference is read again after the request because Awake fills it. The result can still be
// null, so callers test it.
MultiplayerCoinManager* MultiplayerCoinManager::Instance() {
  if (!g_instance) RoomClientChannel::InstantiateRoomObjectOnMaster<MultiplayerCoinManager>(kResource);
  return g_instance.get();
}

NetworkedView* MultiplayerCoinManager::view() const { return GetComponent<NetworkedView>(); }

bool MultiplayerCoinManager::FromMaster(int sender) const {
  const engine::net::Room* room = Client().CurrentRoom();
  return room && sender == room->masterClientId;
}

void MultiplayerCoinManager::Awake() {
  if (!g_instance) g_instance = this;
  NetworkedView* v = view();
  if (!v) return;
  // The handlers hold a Ref instead of a bare this, so a call that arrives after the manager is
  // gone does nothing.
  engine::Ref<MultiplayerCoinManager> self = this;
  v->AddRpcHandler(kRequest, [self](int s, const RpcArgs& a) {
    if (self) self->OnRequestStatus(s, a);
  });
  v->AddRpcHandler(kTimer, [self](int s, const RpcArgs& a) {
    if (self) self->OnUpdateTimer(s, a);
  });
  v->AddRpcHandler(kPickedUp, [self](int s, const RpcArgs&) {
    if (self) self->OnPickedUp(s);
  });
  v->AddRpcHandler(kPlayerPicked, [self](int s, const RpcArgs& a) {
    if (self) self->OnPlayerPicked(s, a);
  });
}

// The master begins the countdown itself if somebody else is already in the room. Any other device
// sends its actor number, which the master uses to address the answer.
void MultiplayerCoinManager::Start() {
  auto& client = Client();
  if (client.IsMasterClient()) {
    _isCoinSpawned = false;
    _wasTimeInitialized = true;
    const engine::net::Room* room = client.CurrentRoom();
    if (room && room->PlayerCount() > 1) StartTimer(coinSpawnRate);
    return;
  }
  if (NetworkedView* v = view()) v->RPC(kRequest, RpcTarget::MasterClient, RpcArgs{{}, {client.LocalActorNumber()}});
}

void MultiplayerCoinManager::OnDestroy() {
  OnlineCallbacks::OnDestroy();
  // A second manager is not registered in Awake, so its end must leave the registered one in
  // place.
  if (g_instance.get() == this) g_instance = nullptr;
}

// Does nothing while a coin is out, a countdown is running or fewer than two players are present,
// so callers may call it freely. The first start on a device passes only on the master and uses
// the full coinSpawnRate, whatever was passed in.
void MultiplayerCoinManager::StartTimer(float seconds) {
  const engine::net::Room* room = Client().CurrentRoom();
  if (_isCoinSpawned || _isTicking || !room || room->PlayerCount() < 2) return;
  if (!_wasTimeInitialized) {
    if (!Client().IsMasterClient()) return;
    _wasTimeInitialized = true;
    seconds = coinSpawnRate;
  }
  _isTicking = true;
  _currentTime = seconds;
  _coinSpawnTimerRoutine = StartCoroutine(Tick());
}

void MultiplayerCoinManager::StopTimer() {
  _isTicking = false;
  // Clearing the flag is not enough: Tick tests it only at the head of its loop, so a waiting
  // routine would still take off one more second and could spawn a coin.
  StopCoroutine(_coinSpawnTimerRoutine);
}

// Counts in steps of one second: 60 takes 60 waits, and 2.5 would take three (1.5, 0.5, -0.5). The
// ticking flag is cleared before the spawn because StartTimer refuses to run while it is set, and
// the next pick has to start a new countdown.
engine::Routine MultiplayerCoinManager::Tick() {
  while (_isTicking) {
    co_await engine::WaitForSecondsRealtime{1.f};
    _currentTime -= 1.f;
    if (_currentTime <= 0.f) {
      _isTicking = false;
      SpawnCoin();
      co_return;
    }
  }
}

void MultiplayerCoinManager::SpawnCoin() {
  // Set before the master test, so a former master whose countdown is still running notes the coin
  // without creating a second one.
  _isCoinSpawned = true;
  if (!Client().IsMasterClient()) return;
  MultiplayerCoinPositionDataProxy* points = MultiplayerCoinPositionDataProxy::Instance.get();
  if (!points || points->CoinSpawnPositions().empty()) {
    engine::Debug::LogError("[MultiplayerCoinManager] the map has no coin points");
    return;
  }
  const auto& list = points->CoinSpawnPositions();
  // The index relies on Range leaving out its upper bound: with 4 points it must give 0 to 3.
  const auto at = list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
  RoomClientChannel::Instantiate(MultiplayerCoin::kResource, at, engine::Quaternion::identity, true);
}

// MarkPicked comes first because its flag decides the race: if claims from players 3 and 5 arrive
// in that order, 3 gets the coin and the call for 5 ends at the guard. The coin is destroyed last,
// since MarkPicked sends its call through the coin's own view.
void MultiplayerCoinManager::Grant(MultiplayerCoin* coin, int picker) {
  if (!Client().IsMasterClient() || !coin || coin->isCoinPicked) return;  // later claims get nothing
  coin->MarkPicked();
  NetworkedView* v = view();
  if (!v) return;
  v->RPC(kPlayerPicked, RpcTarget::All, RpcArgs{{}, {picker}});
  v->RPC(kPickedUp, RpcTarget::All, RpcArgs{});
  if (NetworkedView* cv = coin->view()) RoomClientChannel::Destroy(cv);
}

void MultiplayerCoinManager::OnPlayerPicked(int sender, const RpcArgs& args) {
  if (!FromMaster(sender) || args.ints.size() != 1) {
    engine::Debug::LogWarning("[MultiplayerCoinManager] dropped a pick from player " + std::to_string(sender));
    return;
  }
  const int picker = args.ints[0];
  const engine::net::Room* room = Client().CurrentRoom();
  const engine::net::Player* p = room ? room->GetPlayer(picker) : nullptr;
  // A picker who has already left the room is shown by number, so player 7 appears as "7".
  const std::string nick = p ? p->nickName : std::to_string(picker);
  const bool english = engine::Localization::CurrentLanguage() == "English";
  OnlineNotices::Toast(english ? "Player " + nick + " picked up the coin!" : "Игрок " + nick + " подобрал монетку!");
  // Everyone sees the notice, but only the picker's own device goes on to add one crystal to its
  // saved balance and play the sound.
  if (picker != Client().LocalActorNumber()) return;
  engine::PlayerPrefs::SetInt("shopcrystals", engine::PlayerPrefs::GetInt("shopcrystals", 0) + 1);
  engine::PlayerPrefs::Save();
  if (CurrenciesInGame* labels = CurrenciesInGame::Instance.get()) labels->UpdateAll();
  if (SkarnSoundManager* sound = SkarnSoundManager::Instance.get(); sound && sound->soundPickCoin) {
    sound->PlaySound(sound->soundPickCoin.get());
  }
}

void MultiplayerCoinManager::OnPickedUp(int sender) {
  if (!FromMaster(sender)) return;
  // Must be cleared before StartTimer, which refuses to start while a coin is marked as out.
  _isCoinSpawned = false;
  StartTimer(coinSpawnRate);
  OnCoinPickedUpEvent().Invoke();
}

void MultiplayerCoinManager::OnRequestStatus(int /*sender*/, const RpcArgs& args) {
  if (!Client().IsMasterClient() || args.ints.size() != 1) return;
  const int asker = args.ints[0];
  const engine::net::Room* room = Client().CurrentRoom();
  if (!room || !room->GetPlayer(asker)) {
    engine::Debug::Log("No Such player with ID " + std::to_string(asker) + "!");
    return;
  }
  if (NetworkedView* v = view()) {
    // The float is the time left and the int is 1 when a coin is out, so 37 seconds to go without
    // a coin travels as {37}, {0}. OnUpdateTimer drops a message that does not have exactly one of
    // each.
    v->RPC(kTimer, RpcTarget::Player, RpcArgs{{_currentTime}, {_isCoinSpawned ? 1 : 0}}, asker);
  }
}

void MultiplayerCoinManager::OnUpdateTimer(int sender, const RpcArgs& args) {
  if (Client().IsMasterClient() || !FromMaster(sender) || args.floats.size() != 1 || args.ints.size() != 1) return;
  // Taken over before StartTimer, which reads it and starts no countdown while a coin is out.
  _isCoinSpawned = args.ints[0] != 0;
  StartTimer(args.floats[0]);
}

// Runs on every device, but only the new master goes on. It asks for a full interval, not the time
// left on the old master's countdown, and sends the same values to the others.
void MultiplayerCoinManager::OnMasterClientSwitched(const engine::net::Player& master) {
  if (master.actorNumber != Client().LocalActorNumber() || _isTicking) return;
  StartTimer(coinSpawnRate);
  if (NetworkedView* v = view()) v->RPC(kTimer, RpcTarget::Others, RpcArgs{{coinSpawnRate}, {_isCoinSpawned ? 1 : 0}});
}

void MultiplayerCoinManager::OnPlayerEnteredRoom(const engine::net::Player&) {
  // A master alone in the room has no countdown, so the second player's arrival starts it. Later
  // arrivals find it ticking and change nothing.
  if (!_isTicking) StartTimer(coinSpawnRate);
}

void MultiplayerCoinManager::OnPlayerLeftRoom(const engine::net::Player&) {
  const engine::net::Room* room = Client().CurrentRoom();
  // A lone player gets no coins. The time left is not kept for later: the next arrival starts
  // again from coinSpawnRate.
  if (_isTicking && room && room->PlayerCount() == 1) StopTimer();
}

void MultiplayerCoinPositionDataProxy::Awake() {
  if (!MultiplayerExtensions::IsMultiplayer()) {
    // Outside multiplayer the whole object goes, and the early return keeps Instance from pointing
    // at it.
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
}
