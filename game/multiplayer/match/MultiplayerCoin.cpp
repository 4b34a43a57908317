/*
 * Turns a touch on a coin into a single claim and spreads the master's verdict. A trigger counts
 * only on the device that owns the touching car: the master grants directly through the coin
 * manager, while another device sends an RPC to the master. The same RPC name serves both
 * directions, so the handler tells a claim from a verdict by the sender and the local role.
 */
#include "game/multiplayer/match/MultiplayerCoin.h"

#include "engine/core/GameObject.h"
#include "engine/net/NetworkedView.h"
#include "engine/physics/Collider.h"
#include "game/multiplayer/OnlineCallbacks.h"
#include "game/multiplayer/match/MultiplayerCoinManager.h"

using engine::net::NetworkedView;
using engine::net::RpcArgs;
using engine::net::RpcTarget;

namespace {
constexpr const char* kPicked = "NotifyCoinPicked";
}

engine::Event<engine::Transform*>& MultiplayerCoin::OnCoinSpawned() { return OnlineEvent<MultiplayerCoin, engine::Transform*>(); }

NetworkedView* MultiplayerCoin::view() const { return GetComponent<NetworkedView>(); }

void MultiplayerCoin::Awake() {
  NetworkedView* v = view();
  if (!v) return;
  engine::Ref<MultiplayerCoin> self = this;
  // A claim travels to the master; the master's own call back to everyone marks the coin taken.
  v->AddRpcHandler(kPicked, [self](int sender, const RpcArgs&) {
    if (!self) return;
    auto& client = OnlineCallbacks::Client();
    const engine::net::Room* room = client.CurrentRoom();
    // On the master, a call from another player is a claim. Elsewhere the call counts only if it
    // comes from the current master, so a player's claim does not mark the coin taken.
    if (client.IsMasterClient() && sender != client.LocalActorNumber()) {
      if (MultiplayerCoinManager* m = MultiplayerCoinManager::Instance()) m->Grant(self.get(), sender);
    } else if (room && sender == room->masterClientId) {
      self->isCoinPicked = true;
    }
  });
}

void MultiplayerCoin::Start() { OnCoinSpawned().Invoke(transform()); }

// The flag is set here directly because the call goes to the others and does not come back to the
// caller.
void MultiplayerCoin::MarkPicked() {
  isCoinPicked = true;
  if (NetworkedView* v = view()) v->RPC(kPicked, RpcTarget::Others, RpcArgs{});
}

void MultiplayerCoin::OnTriggerEnter(engine::Collider* other) {
  if (isCoinPicked || claimed_ || !other) return;
  // The car's colliders sit on its parts; the car itself carries the view and the "Player" tag.
  auto* car = other->GetComponentInParent<NetworkedView>();
  if (!car || !car->IsMine() || !(other->CompareTag("Player") || car->CompareTag("Player"))) return;
  // Set before the claim goes out, so a second collider of the same car, or a second touch, does
  // not send another one.
  claimed_ = true;
  auto& client = OnlineCallbacks::Client();
  if (client.IsMasterClient()) {
    if (MultiplayerCoinManager* m = MultiplayerCoinManager::Instance()) m->Grant(this, client.LocalActorNumber());
    return;
  }
  if (NetworkedView* v = view()) v->RPC(kPicked, RpcTarget::MasterClient, RpcArgs{});
}
