/*
 * Routes a game object's remote calls, state and room events to a RoomChannel, and incoming calls
 * and state to the registered handlers. The channel is one process-wide pointer that is not owned
 * here, so it must be cleared with SetChannel(nullptr) before it is destroyed. Without a channel,
 * calls and events are recorded in static logs, while state is dropped.
 */
#include "engine/net/NetworkedView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine::net {

namespace {
RoomChannel* g_channel = nullptr;
int g_localActor = 0;
}  // namespace

// With no channel and no numbers set, owner and local actor are both 0, so the view counts as its
// own device's.
bool NetworkedView::IsMine() const { return ownerActorNumber == LocalActorNumber(); }

void NetworkedView::RPC(const std::string& method, RpcTarget target, const RpcArgs& args, int targetActor) {
  if (g_channel) {
    g_channel->SendRpc(viewId, method, target, targetActor, args);
    return;
  }
  sentLog().push_back({viewId, method, target, targetActor, args});
}

// One handler per method name: registering a name again replaces the earlier handler.
void NetworkedView::AddRpcHandler(const std::string& method, Handler handler) {
  handlers_[method] = std::move(handler);
}

void NetworkedView::RemoveRpcHandler(const std::string& method) { handlers_.erase(method); }

void NetworkedView::ReceiveRpc(int senderActor, const std::string& method, const RpcArgs& args) {
  auto it = handlers_.find(method);
  if (it == handlers_.end()) {
    engine::Debug::LogWarning("[NetworkedView] no handler for remote call \"" + method + "\" on " +
                              gameObject()->name());
    return;
  }
  Handler h = it->second;  // the handler may remove itself
  h(senderActor, args);
}

void NetworkedView::SendState(const std::vector<uint8_t>& state) {
  if (g_channel) g_channel->SendState(viewId, state);
}

void NetworkedView::ReceiveState(int senderActor, const std::vector<uint8_t>& state) {
  if (stateHandler_) stateHandler_(senderActor, state);
}

void NetworkedView::SetChannel(RoomChannel* channel) { g_channel = channel; }
RoomChannel* NetworkedView::channel() { return g_channel; }
// A set channel wins over g_localActor, which keeps its value and applies again once the channel
// is cleared.
int NetworkedView::LocalActorNumber() { return g_channel ? g_channel->LocalActorNumber() : g_localActor; }
void NetworkedView::SetLocalActorNumber(int actor) { g_localActor = actor; }

std::vector<NetworkedView*> NetworkedView::All() { return engine::FindObjectsOfType<NetworkedView>(); }

engine::Event<int, int>& NetworkedView::roomEvents() {
  static engine::Event<int, int> events;
  return events;
}

void NetworkedView::RaiseRoomEvent(int code) {
  if (g_channel) {
    g_channel->RaiseEvent(code);
    return;
  }
  raisedEvents().push_back(code);
}

std::vector<NetworkedView::Sent>& NetworkedView::sentLog() {
  static std::vector<Sent> log;
  return log;
}

std::vector<int>& NetworkedView::raisedEvents() {
  static std::vector<int> events;
  return events;
}

}  // namespace engine::net
