/*
 * Passes a car's skin number over two RPCs on its NetworkedView. Awake registers the handlers;
 * Start, on a copy, sends the request to the owner, whose OnRequest replies with carSkin, and
 * OnSkin paints the copy.
 */
#include "game/multiplayer/match/OnlineSkinSync.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/NetworkedView.h"
#include "game/multiplayer/MultiplayerExtensions.h"
#include "game/vehicle/gamemode/OnlineSkinner.h"

using engine::net::NetworkedView;
using engine::net::RpcArgs;
using engine::net::RpcTarget;

namespace {
constexpr const char* kRequest = "RequestUpdateSkin";
constexpr const char* kSkin = "UpdateSkinForClients";
}  // namespace

NetworkedView* OnlineSkinSync::view() const { return GetComponent<NetworkedView>(); }

void OnlineSkinSync::Awake() {
  NetworkedView* v = view();
  if (!v) return;
  engine::Ref<OnlineSkinSync> self = this;
  // The handler can outlive this component, so it holds a checked reference instead of a bare
  // pointer.
  v->AddRpcHandler(kRequest, [self](int sender, const RpcArgs&) {
    if (self) self->OnRequest(sender);
  });
  v->AddRpcHandler(kSkin, [self](int sender, const RpcArgs& a) {
    if (self) self->OnSkin(sender, a);
  });
}

void OnlineSkinSync::Start() {
  NetworkedView* v = view();
  if (!v || !MultiplayerExtensions::IsMultiplayer() || v->IsMine()) return;
  v->RPC(kRequest, RpcTarget::Player, RpcArgs{}, v->ownerActorNumber);
}

void OnlineSkinSync::SetSkinMe(int carIndex) {
  auto* skinner = GetComponent<OnlineSkinner>();
  if (!skinner) return;
  skinner->GetSkin(carIndex);
  NetworkedView* v = view();
  // A car without a view counts as this device's own. On another player's car the paint is left to
  // OnSkin.
  if (!v || v->IsMine()) skinner->ApplySkin(skinner->carSkin);
}

void OnlineSkinSync::OnRequest(int /*sender*/) {
  NetworkedView* v = view();
  auto* skinner = GetComponent<OnlineSkinner>();
  if (!v || !v->IsMine() || !skinner) return;
  // The answer goes to everyone else, not just the asker; copies already painted drop it in
  // OnSkin.
  v->RPC(kSkin, RpcTarget::Others, RpcArgs{{}, {skinner->carSkin}});
}

void OnlineSkinSync::OnSkin(int sender, const RpcArgs& args) {
  NetworkedView* v = view();
  auto* skinner = GetComponent<OnlineSkinner>();
  if (!v || !skinner || skinner->initialised) return;
  // Only the car's owner may name its skin, and exactly one number must be present before ints[0]
  // is read.
  if (sender != v->ownerActorNumber || args.ints.size() != 1) {
    engine::Debug::LogWarning("[OnlineSkinner] dropped a skin for " + gameObject()->name() + " from player " +
                              std::to_string(sender));
    return;
  }
  skinner->carSkin = args.ints[0];
  skinner->ApplySkin(skinner->carSkin);  // an index the car has no skin for paints nothing
  // It was false on entry, so true here means the paint took; otherwise a later answer can still
  // paint the car.
  if (skinner->initialised) {
    engine::Debug::Log("UpdateSkinForClients");
    engine::Debug::Log("[OnlineSkinner] the car of player " + std::to_string(sender) + " wears skin " +
                       std::to_string(skinner->carSkin));
  }
}
