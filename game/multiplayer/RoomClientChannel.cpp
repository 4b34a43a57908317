/*
 * Bridges the networked views and the room client in both directions. Outgoing calls are packed
 * into the client's value arrays; incoming callbacks look up the target view by id in one map and
 * hand it the decoded call or state. Local and remote creation share one path that enters the view
 * in that map, and leaving or losing the room empties it. Ensure has to run before the client is
 * used, since it registers the channel for the callbacks.
 */
#include "game/multiplayer/RoomClientChannel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/net/RoomService.h"

namespace net = engine::net;
using net::NetworkedView;
using net::RpcArgs;

namespace {

RoomClientChannel& The() {
  static RoomClientChannel channel;
  return channel;
}

// The protocol's arguments travel as two arrays, the floats and the integers, each in call order.
bool FromNet(const net::Value::Array& args, RpcArgs* out) {
  // A call with floats 1.5 and 2 and the integer 7 arrives as [[1.5, 2], [7]]; another shape is
  // refused. On false the output may be partly filled, so the caller must discard it.
  if (args.size() != 2 || !args[0].IsArray() || !args[1].IsArray()) return false;
  for (auto& f : args[0].AsArray()) {
    if (!f.IsFloat() && !f.IsInt()) return false;
    out->floats.push_back(static_cast<float>(f.AsFloat()));
  }
  for (auto& i : args[1].AsArray()) {
    // The range is checked before the narrowing cast: 2147483648 is refused instead of turning
    // into a different number.
    if (!i.IsInt() || i.AsInt() < INT32_MIN || i.AsInt() > INT32_MAX) return false;
    out->ints.push_back(static_cast<int>(i.AsInt()));
  }
  return true;
}

}  // namespace

void RoomClientChannel::Ensure() {
  // Adding is idempotent, and a client made afresh (after a reset) gets the channel too.
  auto& client = net::RoomService::Client();
  client.AddCallbackTarget(&The());
  // Set up once the client is already in a room: the views send through it from now on.
  if (client.InRoom() && !NetworkedView::channel()) NetworkedView::SetChannel(&The());
}

int RoomClientChannel::LocalActorNumber() const { return net::RoomService::Client().LocalActorNumber(); }

void RoomClientChannel::SendRpc(int viewId, const std::string& method, net::RpcTarget target, int targetActor,
                                const RpcArgs& args) {
  // Floats go first and integers second, because FromNet tells the two arrays apart by position
  // alone. How floats and integers were interleaved in the call is not kept.
  net::Value::Array floats, ints;
  for (float f : args.floats) floats.emplace_back(f);
  for (int i : args.ints) ints.emplace_back(i);
  net::RoomService::Client().Rpc(viewId, method, target, {net::Value(floats), net::Value(ints)}, targetActor);
}

void RoomClientChannel::RaiseEvent(int code) {
  // The code travels as a single byte, so it has to lie within 0 to 255.
  net::RoomService::Client().RaiseEvent(static_cast<uint8_t>(code), net::Value(), net::ReceiverGroup::Others);
}

void RoomClientChannel::SendState(int viewId, const std::vector<uint8_t>& state) {
  net::RoomService::Client().SendState(viewId, state);
}

void RoomClientChannel::OnState(int senderActor, int viewId, const net::Bytes& state) {
  // States of objects not (or no longer) here are normal in flight: dropped quietly.
  if (NetworkedView* view = Find(viewId)) view->ReceiveState(senderActor, state);
}

void RoomClientChannel::OnEvent(uint8_t code, const net::Value&, int senderActor) {
  NetworkedView::roomEvents().Invoke(senderActor, code);
}

void RoomClientChannel::OnRpc(int senderActor, int viewId, const std::string& method, const net::Value::Array& args) {
  NetworkedView* view = Find(viewId);
  if (!view) {
    engine::Debug::LogWarning("[NetworkedView] remote call \"" + method + "\" for unknown view " + std::to_string(viewId));
    return;
  }
  RpcArgs decoded;
  // Decoding finishes before the view hears of the call, so a view never acts on half-read
  // arguments.
  if (!FromNet(args, &decoded)) {
    engine::Debug::LogWarning("[NetworkedView] malformed arguments of \"" + method + "\" dropped");
    return;
  }
  view->ReceiveRpc(senderActor, method, decoded);
}

engine::GameObject* RoomClientChannel::Create(const std::string& resource, int viewId, int owner,
                                              const engine::Vector3& position, const engine::Quaternion& rotation) {
  auto prefab = engine::Resources::Load<engine::Prefab>(resource);
  if (!prefab) {
    engine::Debug::LogError("[RoomClientChannel] no networked resource \"" + resource + "\"");
    return nullptr;
  }
  engine::GameObject* go = engine::Instantiate(prefab, position, rotation);
  NetworkedView* view = go->GetComponent<NetworkedView>();
  // A prefab without a view gets one here, as the id and owner need a place and incoming calls
  // need a target.
  if (!view) view = go->AddComponent<NetworkedView>();
  view->viewId = viewId;
  view->ownerActorNumber = owner;
  The().views_[viewId] = view;
  return go;
}

engine::GameObject* RoomClientChannel::Instantiate(const std::string& resource, const engine::Vector3& position,
                                                   const engine::Quaternion& rotation, bool roomObject) {
  Ensure();
  auto& client = net::RoomService::Client();
  // Both checks come before the client is told, so a resource that cannot be built here is not
  // announced to the other players.
  if (!client.InRoom() || !engine::Resources::Load<engine::Prefab>(resource)) return nullptr;
  int viewId = client.Instantiate(resource, {position.x, position.y, position.z},
                                  {rotation.x, rotation.y, rotation.z, rotation.w}, roomObject);
  // Owner 0 stands for the room itself; a player's object carries the local actor number. The id
  // from the client is what ties this copy to the remote ones.
  return Create(resource, viewId, roomObject ? 0 : client.LocalActorNumber(), position, rotation);
}

bool RoomClientChannel::IsMasterClient() { return net::RoomService::Client().IsMasterClient(); }

void RoomClientChannel::Destroy(NetworkedView* view) {
  if (!view) return;
  // The view's id and game object are still needed for these steps, so the object itself is
  // destroyed last.
  net::RoomService::Client().Destroy(view->viewId);
  The().views_.erase(view->viewId);
  engine::Destroy(view->gameObject());
}

NetworkedView* RoomClientChannel::Find(int viewId) {
  auto& views = The().views_;
  auto it = views.find(viewId);
  if (it == views.end()) return nullptr;
  // An entry can outlive its object, so an empty reference is erased on lookup and the id then
  // counts as unknown.
  if (!it->second) {
    views.erase(it);
    return nullptr;
  }
  return it->second.get();
}

void RoomClientChannel::OnInstantiate(const net::InstantiateInfo& info) {
  Create(info.resource, info.viewId, info.owner, {info.position[0], info.position[1], info.position[2]},
         {info.rotation[0], info.rotation[1], info.rotation[2], info.rotation[3]});
}

void RoomClientChannel::OnDestroyObject(int viewId) {
  if (NetworkedView* view = Find(viewId)) engine::Destroy(view->gameObject());
  views_.erase(viewId);
}

// The views send through the room only while there is one; out of a room sends are only recorded.
void RoomClientChannel::OnJoinedRoom() { NetworkedView::SetChannel(this); }

void RoomClientChannel::OnLeftRoom() {
  // Clearing the channel also lets Ensure set it again in a later room. The ids belong to the room
  // just left, and a kept entry could catch a call meant for a view of the next one.
  NetworkedView::SetChannel(nullptr);
  views_.clear();
}

void RoomClientChannel::OnDisconnected(net::DisconnectCause) {
  NetworkedView::SetChannel(nullptr);
  views_.clear();
}
