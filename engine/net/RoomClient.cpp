/*
 * Runs one ENet connection to a room server and mirrors the lobby and room state it reports. Pump
 * moves network events into queue_, and Dispatch applies them one at a time, changing state_ and
 * room_ before telling the listeners. Requests check state_, send a message and return at once;
 * their outcome comes later through a callback. Service must therefore be called regularly, for
 * sending as well as receiving. Disconnections go through the same queue, so listeners hear of
 * them after the messages received earlier.
 */
#include "engine/net/RoomClient.h"

#include <enet/enet.h>

#include <algorithm>
#include <random>

#include "engine/net/EnetLibrary.h"


namespace engine::net {
namespace {

// Sixteen hex digits, each picked by the low four bits of a random number: 0x2B & 15 is 11, which
// gives 'b'. The constructor calls this once, so reconnecting does not make a new id.
std::string NewUserId() {
  static const char* kHex = "0123456789abcdef";
  std::random_device rd;
  std::string id(16, '0');
  for (auto& c : id) c = kHex[rd() & 15];
  return id;
}

// Expects [actor number, nickname]. Numbers start at 1 because 0 stands for no player. The comma
// expression stores the number only after both reads succeed, and ends in true to complete the
// chain.
bool ReadPlayer(const WireNode& o, Player* out) {
  if (wire::ArraySize(o) != 2) return false;
  int64_t actor = 0;
  return wire::ReadInt(wire::ArrayItem(o, 0), 1, INT32_MAX, &actor) &&
         wire::ReadStr(wire::ArrayItem(o, 1), limits::kNickname, &out->nickName) &&
         (out->actorNumber = static_cast<int>(actor), true);
}

// Reads exactly seven fields in fixed order. On failure out may be partly filled, so the caller
// must discard it. The range checks come before the casts, which therefore cannot lose digits.
bool ReadRoomInfo(const WireNode& o, RoomInfo* out) {
  if (wire::ArraySize(o) != 7) return false;
  int64_t maxPlayers = 0, count = 0;
  return wire::ReadStr(wire::ArrayItem(o, 0), limits::kRoomName, &out->name) &&
         wire::ReadBool(wire::ArrayItem(o, 1), &out->isOpen) && wire::ReadBool(wire::ArrayItem(o, 2), &out->isVisible) &&
         wire::ReadBool(wire::ArrayItem(o, 3), &out->removedFromList) &&
         wire::ReadInt(wire::ArrayItem(o, 4), 0, limits::kMaxPlayers, &maxPlayers) &&
         wire::ReadInt(wire::ArrayItem(o, 5), 0, limits::kMaxPlayers, &count) &&
         wire::ReadProps(wire::ArrayItem(o, 6), &out->customProperties) &&
         (out->maxPlayers = static_cast<int>(maxPlayers), out->playerCount = static_cast<int>(count), true);
}

}  // namespace

RoomClient::Incoming RoomClient::Gone(DisconnectCause cause) {
  Incoming in;
  in.disconnect = true;
  in.cause = cause;
  return in;
}

RoomClient::RoomClient() : userId_(NewUserId()) {}

// Starts no ENet disconnect and calls no listener; call Disconnect and keep servicing first if
// either is wanted.
RoomClient::~RoomClient() { CloseHost(); }

// Returns false only when a connection exists or its end has not been dispatched yet. An empty
// nickName keeps the one set before.
bool RoomClient::ConnectUsingSettings(const ClientSettings& settings, const std::string& nickName) {
  if (host_ || state_ != ClientState::Disconnected) return false;
  if (!nickName.empty()) nickName_ = CleanText(nickName, limits::kNickname);
  settings_ = settings;
  libraryHeld_ = EnetLibrary::Acquire();
  // A null address makes a client-only host; it has room for one peer, and the zeros leave
  // bandwidth unlimited.
  if (libraryHeld_) host_ = enet_host_create(nullptr, 1, kChannelCount, 0, 0);
  ENetAddress address{};
  // Resolving a host name can block the calling thread. Without a host the lookup is skipped and
  // ok stays false.
  bool ok = host_ && enet_address_set_host(&address, settings.host.c_str()) == 0;
  address.port = settings.port;
  if (ok) peer_ = enet_host_connect(host_, &address, kChannelCount, 0);
  ownDisconnect_ = false;
  transportUp_ = false;
  state_ = ClientState::Connecting;
  if (!ok || !peer_) {
    CloseHost();
    queue_.push_back(Gone(DisconnectCause::ExceptionOnConnect));
    return true;  // the failure arrives as a disconnection, like a server that does not answer
  }
  // Pump compares against this deadline, so the timeout takes effect only while the client is
  // being serviced.
  deadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(settings.connectTimeoutMs);
  return true;
}

void RoomClient::Disconnect() {
  if (!host_) return;
  // Before the transport is up there is nobody to say goodbye to, so the host closes at once. The
  // disconnection is still queued, so that listeners are told from Dispatch and not from inside
  // this call.
  if (!transportUp_) {
    CloseHost();
    queue_.push_back(Gone(DisconnectCause::DisconnectByClientLogic));
    state_ = ClientState::Disconnecting;
    return;
  }
  if (ownDisconnect_) return;
  ownDisconnect_ = true;
  // Later, not now: what is queued for the server still goes out first.
  enet_peer_disconnect_later(peer_, static_cast<uint32_t>(DisconnectCause::DisconnectByClientLogic));
  state_ = ClientState::Disconnecting;
  // Gives the server one second to acknowledge; after that Pump drops the connection without its
  // answer.
  deadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(1000);
}

bool RoomClient::IsConnected() const { return transportUp_ && !ownDisconnect_; }

bool RoomClient::IsConnectedAndReady() const {
  return IsConnected() && (state_ == ClientState::ConnectedToMaster || state_ == ClientState::InLobby ||
                           state_ == ClientState::Joined);
}

// The cleaned name is kept even when offline, and the next Hello carries it.
void RoomClient::SetNickName(const std::string& nickName) {
  nickName_ = CleanText(nickName, limits::kNickname);
  if (IsConnected()) Send(kControlChannel, Writer(Op::SetNickname, 1).Str(nickName_).Take());
}

void RoomClient::JoinLobby() {
  if (!IsConnected() || state_ != ClientState::ConnectedToMaster) return;
  // Changing the state before the answer arrives makes a second call fail the check above, so only
  // one such request is under way. The join requests do the same.
  state_ = ClientState::JoiningLobby;
  Send(kControlChannel, Writer(Op::JoinLobby, 0).Take());
}

// Leaves state_ at InLobby until the server answers, so a room can be joined straight after this
// call.
void RoomClient::LeaveLobby() {
  if (!IsConnected() || state_ != ClientState::InLobby) return;
  Send(kControlChannel, Writer(Op::LeaveLobby, 0).Take());
}

void RoomClient::JoinRoom(const std::string& name) {
  if (!IsConnected() || (state_ != ClientState::ConnectedToMaster && state_ != ClientState::InLobby)) return;
  state_ = ClientState::Joining;
  Send(kControlChannel, Writer(Op::Join, 1).Str(name).Take());
}

void RoomClient::RejoinRoom(const std::string& name) {
  if (!IsConnected() || (state_ != ClientState::ConnectedToMaster && state_ != ClientState::InLobby)) return;
  state_ = ClientState::Joining;
  Send(kControlChannel, Writer(Op::Rejoin, 1).Str(name).Take());
}

void RoomClient::JoinOrCreateRoom(const std::string& name, const RoomOptions& o) {
  if (!IsConnected() || (state_ != ClientState::ConnectedToMaster && state_ != ClientState::InLobby)) return;
  state_ = ClientState::Joining;
  // The number given to Writer is the count of fields appended after it; change both together,
  // here and in the other requests.
  Send(kControlChannel, Writer(Op::CreateOrJoin, 6)
                            .Str(name)
                            .Bool(o.isVisible)
                            .Bool(o.isOpen)
                            .Int(o.maxPlayers)
                            .Props(o.customRoomProperties)
                            .Strs(o.customRoomPropertiesForLobby)
                            .Take());
}

void RoomClient::LeaveRoom() {
  if (!InRoom()) return;
  state_ = ClientState::Leaving;
  Send(kControlChannel, Writer(Op::Leave, 0).Take());
}

// Changes nothing locally: room_ takes the new values when the server's RoomUpdated message is
// applied.
void RoomClient::SetRoom(const std::optional<Properties>& properties, std::optional<int> maxPlayers,
                         std::optional<bool> open) {
  if (!InRoom()) return;
  Writer w(Op::SetRoom, 3);
  // An absent option still fills its slot with nil, so the later fields keep their positions.
  properties ? w.Props(*properties) : w.Nil();
  maxPlayers ? w.Int(*maxPlayers) : w.Nil();
  open ? w.Bool(*open) : w.Nil();
  Send(kControlChannel, w.Take());
}

void RoomClient::SetMasterClient(int actorNumber) {
  if (InRoom()) Send(kControlChannel, Writer(Op::SetMaster, 1).Int(actorNumber).Take());
}

std::vector<Player> RoomClient::PlayerListOthers() const {
  std::vector<Player> out;
  for (auto& p : room_.players) {
    if (p.actorNumber != localActor_) out.push_back(p);
  }
  return out;
}

// Calls no listener itself, unlike Rpc.
void RoomClient::RaiseEvent(uint8_t code, const Value& payload, ReceiverGroup receivers, bool cache) {
  if (!InRoom()) return;
  Send(kMessageChannel,
       Writer(Op::RaiseEvent, 4).Int(code).Int(static_cast<int>(receivers)).Bool(cache).Val(payload).Take());
}

// Splits the call into a local part and a remote part. All needs both, Others only the remote one.
// A call to the master client or to one player needs exactly one: if this client is the master,
// RpcTarget::MasterClient runs here and no packet is sent.
void RoomClient::Rpc(int viewId, const std::string& method, RpcTarget target, const Value::Array& args, int targetActor) {
  if (!InRoom()) return;
  bool here = target == RpcTarget::All || (target == RpcTarget::MasterClient && IsMasterClient()) ||
              (target == RpcTarget::Player && targetActor == localActor_);
  bool there = target == RpcTarget::All || target == RpcTarget::Others ||
               (target == RpcTarget::MasterClient && !IsMasterClient()) ||
               (target == RpcTarget::Player && targetActor != localActor_);
  if (there) {
    Send(kMessageChannel, Writer(Op::Rpc, 5)
                              .Int(viewId)
                              .Str(method)
                              .Int(static_cast<int>(target))
                              .Int(targetActor)
                              .Val(Value(args))
                              .Take());
  }
  // Runs inside the caller's own stack, not from Dispatch. The packet is already queued, so calls
  // that a handler makes in response follow it on the message channel.
  if (here) {
    int me = localActor_;
    Notify([&](RoomCallbacks* t) { t->OnRpc(me, viewId, method, args); });
  }
}

// Sent unreliably: a lost update is not repeated, and ENet discards one that arrives after a newer
// one.
void RoomClient::SendState(int viewId, const Bytes& state) {
  if (InRoom()) Send(kStateChannel, Writer(Op::State, 2).Int(viewId).Bin(state).Take(), false);
}

// Chooses the id without asking the server, so the caller can use the object at once.
// OnInstantiate is not called here; the caller has the returned id instead. 0 means not in a room.
int RoomClient::Instantiate(const std::string& resource, const Vec3& position, const Quat& rotation, bool roomObject) {
  if (!InRoom()) return 0;
  // Each actor numbers from its own block, which keeps ids apart while the counter stays below
  // kViewIdsPerActor. If that were 1000, actor 3's first object would get 3001.
  int viewId = localActor_ * kViewIdsPerActor + nextViewId_++;
  objects_[viewId] = {roomObject ? 0 : localActor_};
  Send(kMessageChannel, Writer(Op::Instantiate, 5)
                            .Int(viewId)
                            .Str(resource)
                            .Bool(roomObject)
                            .Floats(position.data(), 3)
                            .Floats(rotation.data(), 4)
                            .Take());
  return viewId;
}

void RoomClient::Destroy(int viewId) {
  // Erasing doubles as the check: an unknown or already destroyed id removes nothing, and no
  // message goes out.
  if (!InRoom() || !objects_.erase(viewId)) return;
  Send(kMessageChannel, Writer(Op::Destroy, 1).Int(viewId).Take());
}

int RoomClient::OwnerOf(int viewId) const {
  auto it = objects_.find(viewId);
  return it == objects_.end() ? -1 : it->second.owner;
}

// Room objects have owner 0 and follow the master client: with master 3 the result is 3, and it
// changes when the master does. An unknown id passes through as -1.
int RoomClient::ControllerOf(int viewId) const {
  int owner = OwnerOf(viewId);
  return owner == 0 ? room_.masterClientId : owner;
}

// Targets are not owned: a listener must be removed before it is destroyed. Null and repeated
// targets are ignored.
void RoomClient::AddCallbackTarget(RoomCallbacks* target) {
  if (target && std::find(targets_.begin(), targets_.end(), target) == targets_.end()) targets_.push_back(target);
}

void RoomClient::RemoveCallbackTarget(RoomCallbacks* target) { std::erase(targets_, target); }

template <class F>
void RoomClient::Notify(F&& f) {
  auto targets = targets_;  // a listener may add or remove listeners
  for (RoomCallbacks* t : targets) {
    // Checks the live list again, so a listener removed by an earlier one is not called through a
    // stale pointer. One added during the round is first called in the next.
    if (std::find(targets_.begin(), targets_.end(), t) != targets_.end()) f(t);
  }
}

bool RoomClient::HasPendingRequest() const {
  if (!queue_.empty()) return false;  // the answer may be waiting for dispatch
  switch (state_) {
    case ClientState::Connecting:
    case ClientState::Authenticating:
    case ClientState::JoiningLobby:
    case ClientState::Joining:
    case ClientState::Leaving:
    case ClientState::Disconnecting: return true;
    default: return false;
  }
}

void RoomClient::Service(int waitMs) {
  Pump(waitMs);
  Dispatch();
}

// Drops the message silently while the transport is down, so callers need no check of their own.
void RoomClient::Send(uint8_t channel, const Bytes& data, bool reliable) {
  if (!peer_ || !transportUp_) return;
  ENetPacket* packet = enet_packet_create(data.data(), data.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  // ENet takes over the packet only when the send succeeds; after a failure it must be freed here.
  if (enet_peer_send(peer_, channel, packet) != 0) enet_packet_destroy(packet);
}

// Can be called repeatedly: the pointers are cleared and libraryHeld_ makes sure the library is
// released once per Acquire. The host must be destroyed before the release, which may shut ENet
// down.
void RoomClient::CloseHost() {
  if (host_) {
    enet_host_flush(host_);
    enet_host_destroy(host_);
  }
  host_ = nullptr;
  peer_ = nullptr;
  transportUp_ = false;
  if (libraryHeld_) EnetLibrary::Release();
  libraryHeld_ = false;
}

// Only this step touches the network. It waits up to waitMs for a first event, then takes the
// others already queued without waiting.
void RoomClient::Pump(int waitMs) {
  if (!host_) return;
  ENetEvent ev;
  int got = enet_host_service(host_, &ev, static_cast<enet_uint32>(std::max(waitMs, 0)));
  while (got > 0 && host_) {
    switch (ev.type) {
      case ENET_EVENT_TYPE_CONNECT:
        // Must come before the Send below, which drops messages while transportUp_ is false.
        transportUp_ = true;
        // The 0 keeps ENet's default for the timeout limit; the settings replace the minimum and
        // maximum times.
        enet_peer_timeout(peer_, 0, settings_.timeoutMinMs, settings_.timeoutMaxMs);
        enet_peer_ping_interval(peer_, settings_.pingIntervalMs);
        Send(kControlChannel, Writer(Op::Hello, 3).Str(nickName_).Str(settings_.appVersion).Str(userId_).Take());
        {
          Incoming up;
          up.connected = true;
          queue_.push_back(std::move(up));
        }
        break;
      case ENET_EVENT_TYPE_RECEIVE: {
        Incoming in;
        in.channel = ev.channelID;
        // Copies the bytes because the packet is destroyed here, while decoding waits for
        // Dispatch.
        in.data.assign(ev.packet->data, ev.packet->data + ev.packet->dataLength);
        enet_packet_destroy(ev.packet);
        queue_.push_back(std::move(in));
        break;
      }
      case ENET_EVENT_TYPE_DISCONNECT: {
        // Worked out before CloseHost, which clears transportUp_. Our own goodbye comes first,
        // then a connection that was never made. Only then does the number in ev.data tell a
        // server's decision from a timeout.
        DisconnectCause cause = ownDisconnect_ ? DisconnectCause::DisconnectByClientLogic
                                : !transportUp_ ? DisconnectCause::ExceptionOnConnect
                                : ev.data == static_cast<uint32_t>(DisconnectCause::DisconnectByServerLogic)
                                    ? DisconnectCause::DisconnectByServerLogic
                                    : DisconnectCause::ServerTimeout;
        CloseHost();
        queue_.push_back(Gone(cause));
        // The host and its peer are gone, so nothing after this point may use them.
        return;
      }
      default: break;
    }
    got = enet_host_check_events(host_, &ev);
  }
  auto now = std::chrono::steady_clock::now();
  if (host_ && now > deadline_ && (state_ == ClientState::Connecting || (ownDisconnect_ && peer_))) {
    // No answer in time: to a connect, or to our own goodbye.
    DisconnectCause cause = ownDisconnect_ ? DisconnectCause::DisconnectByClientLogic : DisconnectCause::ExceptionOnConnect;
    if (peer_) enet_peer_reset(peer_);
    CloseHost();
    queue_.push_back(Gone(cause));
    return;
  }
  // Sends what was queued during this call, such as Hello. Messages that listeners queue in
  // Dispatch wait for the next Pump.
  if (host_) enet_host_flush(host_);
}

void RoomClient::Dispatch() {
  while (running_ && !queue_.empty()) {
    Incoming in = std::move(queue_.front());
    // Removed before it is applied, because a listener may call Disconnect, which adds to the same
    // queue. While running_ is false the remaining entries simply wait.
    queue_.pop_front();
    Apply(in);
  }
}

// Also restarts the view id counter, so the first object made in the next room uses 1 again.
void RoomClient::ResetRoom() {
  room_ = Room{};
  localActor_ = 0;
  objects_.clear();
  nextViewId_ = 1;
}

void RoomClient::Apply(const Incoming& in) {
  if (in.disconnect) {
    // The host is already closed when this entry is queued. With the state reset before the
    // callbacks, a listener can call ConnectUsingSettings from OnDisconnected.
    state_ = ClientState::Disconnected;
    ownDisconnect_ = false;
    ResetRoom();
    Notify([&](RoomCallbacks* t) { t->OnDisconnected(in.cause); });
    return;
  }
  if (in.connected) {
    state_ = ClientState::Authenticating;
    Notify([](RoomCallbacks* t) { t->OnConnected(); });
    return;
  }
  // Counts server messages only, not the connect and disconnect entries. A message that does not
  // parse, or that ApplyMessage refuses, is also counted as dropped.
  ++counters_.received;
  Reader r;
  if (!r.Parse(in.data.data(), in.data.size()) || !ApplyMessage(r)) ++counters_.dropped;
}

// The first switch handles messages that are valid outside a room, the second those that need one.
// False means malformed or unexpected; fields are read into locals first, so a refused message
// leaves room_ unchanged and reaches no listener.
bool RoomClient::ApplyMessage(const Reader& r) {
  switch (r.op()) {
    case Op::Welcome:
      state_ = ClientState::ConnectedToMaster;
      Notify([](RoomCallbacks* t) { t->OnConnectedToMaster(); });
      return true;
    case Op::LobbyJoined:
      state_ = ClientState::InLobby;
      Notify([](RoomCallbacks* t) { t->OnJoinedLobby(); });
      return true;
    case Op::LobbyLeft:
      // If JoinRoom followed LeaveLobby at once, the state is already Joining when this answer
      // arrives and must stay so.
      if (state_ == ClientState::InLobby) state_ = ClientState::ConnectedToMaster;
      Notify([](RoomCallbacks* t) { t->OnLeftLobby(); });
      return true;
    case Op::RoomList: {
      const WireNode* list = r.Field(0);
      if (!list) return false;
      std::vector<RoomInfo> rooms(wire::ArraySize(*list));
      for (size_t i = 0; i < rooms.size(); ++i) {
        // One bad entry rejects the whole list, so listeners never get part of it.
        if (!ReadRoomInfo(wire::ArrayItem(*list, i), &rooms[i])) return false;
      }
      Notify([&](RoomCallbacks* t) { t->OnRoomListUpdate(rooms); });
      return true;
    }
    case Op::JoinedRoom: {
      Room room;
      int actor = 0;
      if (!r.Str(0, limits::kRoomName, &room.name) || !r.Int(1, 1, INT32_MAX, &actor) ||
          !r.Int(2, 0, INT32_MAX, &room.masterClientId) || !r.Int(3, 0, limits::kMaxPlayers, &room.maxPlayers) ||
          !r.Bool(4, &room.isOpen) || !r.Bool(5, &room.isVisible) || !r.Props(6, &room.customProperties) || !r.Field(7))
        return false;
      for (size_t i = 0; i < wire::ArraySize(*r.Field(7)); ++i) {
        Player p;
        if (!ReadPlayer(wire::ArrayItem(*r.Field(7), i), &p)) return false;
        room.players.push_back(std::move(p));
      }
      // Clears the old room's objects and counter. It must run before the assignments, since it
      // would wipe room_ and localActor_ too.
      ResetRoom();
      room_ = std::move(room);
      localActor_ = actor;
      state_ = ClientState::Joined;
      Notify([](RoomCallbacks* t) { t->OnJoinedRoom(); });
      return true;
    }
    case Op::OpFailed: {
      int op = 0, code = 0;
      std::string message;
      // The 16-bit range lets the code be cast to short without loss.
      if (!r.Int(0, 0, 2, &op) || !r.Int(1, INT16_MIN, INT16_MAX, &code) || !r.Str(2, limits::kText, &message)) return false;
      // Returns to ConnectedToMaster even when the request was made from the lobby.
      if (state_ == ClientState::Joining) state_ = ClientState::ConnectedToMaster;
      short c = static_cast<short>(code);
      switch (static_cast<FailedOp>(op)) {
        case FailedOp::Join: Notify([&](RoomCallbacks* t) { t->OnJoinRoomFailed(c, message); }); break;
        case FailedOp::Create: Notify([&](RoomCallbacks* t) { t->OnCreateRoomFailed(c, message); }); break;
        case FailedOp::JoinRandom: Notify([&](RoomCallbacks* t) { t->OnJoinRandomFailed(c, message); }); break;
      }
      return true;
    }
    case Op::LeftRoom:
      ResetRoom();
      state_ = ClientState::ConnectedToMaster;
      // The state already allows a new request here, so a listener may join another room from
      // OnLeftRoom. All listeners get that call before the first OnConnectedToMaster.
      Notify([](RoomCallbacks* t) { t->OnLeftRoom(); });
      Notify([](RoomCallbacks* t) { t->OnConnectedToMaster(); });
      return true;
    default: break;
  }
  if (!InRoom()) return true;  // room traffic that crossed our leaving
  switch (r.op()) {
    case Op::PlayerEntered: {
      Player p;
      if (!r.Int(0, 1, INT32_MAX, &p.actorNumber) || !r.Str(1, limits::kNickname, &p.nickName)) return false;
      room_.players.push_back(p);
      Notify([&](RoomCallbacks* t) { t->OnPlayerEnteredRoom(p); });
      return true;
    }
    case Op::PlayerLeft: {
      int actor = 0;
      if (!r.Int(0, 1, INT32_MAX, &actor)) return false;
      auto it = std::find_if(room_.players.begin(), room_.players.end(), [&](const Player& p) { return p.actorNumber == actor; });
      if (it == room_.players.end()) return false;
      // Copied because erasing invalidates the iterator, and listeners should see the list without
      // the player but still learn who left.
      Player p = *it;
      room_.players.erase(it);
      Notify([&](RoomCallbacks* t) { t->OnPlayerLeftRoom(p); });
      return true;
    }
    case Op::MasterSwitched: {
      int actor = 0;
      if (!r.Int(0, 1, INT32_MAX, &actor)) return false;
      room_.masterClientId = actor;
      // The nickname stays empty if the actor is not in the player list.
      Player p{actor, room_.GetPlayer(actor) ? room_.GetPlayer(actor)->nickName : std::string()};
      Notify([&](RoomCallbacks* t) { t->OnMasterClientSwitched(p); });
      return true;
    }
    case Op::RoomUpdated: {
      Room& room = room_;
      Properties props;
      int maxPlayers = 0;
      bool open = true, visible = true;
      if (!r.Props(0, &props) || !r.Int(1, 0, limits::kMaxPlayers, &maxPlayers) || !r.Bool(2, &open) || !r.Bool(3, &visible))
        return false;
      // Replaces the whole set instead of merging it. The callback gets the full set as well, even
      // if only maxPlayers or a flag changed.
      room.customProperties = props;
      room.maxPlayers = maxPlayers;
      room.isOpen = open;
      room.isVisible = visible;
      Notify([&](RoomCallbacks* t) { t->OnRoomPropertiesUpdate(props); });
      return true;
    }
    case Op::Event: {
      int sender = 0, code = 0;
      Value payload;
      // Limiting the code to 0 to 255 makes the cast to uint8_t below exact.
      if (!r.Int(0, 0, INT32_MAX, &sender) || !r.Int(1, 0, 255, &code) || !r.Val(2, &payload)) return false;
      Notify([&](RoomCallbacks* t) { t->OnEvent(static_cast<uint8_t>(code), payload, sender); });
      return true;
    }
    case Op::RpcCall: {
      int sender = 0, viewId = 0;
      std::string method;
      Value args;
      if (!r.Int(0, 0, INT32_MAX, &sender) || !r.Int(1, INT32_MIN, INT32_MAX, &viewId) ||
          !r.Str(2, limits::kMethod, &method) || !r.Val(3, &args) || !args.IsArray())
        return false;
      Notify([&](RoomCallbacks* t) { t->OnRpc(sender, viewId, method, args.AsArray()); });
      return true;
    }
    case Op::Instantiated: {
      InstantiateInfo info;
      if (!r.Int(0, 0, INT32_MAX, &info.owner) || !r.Int(1, 0, INT32_MAX, &info.creator) ||
          !r.Int(2, INT32_MIN, INT32_MAX, &info.viewId) || !r.Str(3, limits::kResource, &info.resource) ||
          !r.Floats(4, info.position.data(), 3) || !r.Floats(5, info.rotation.data(), 4))
        return false;
      // Recorded before the callback, so OwnerOf and ControllerOf already answer for the new
      // object there.
      objects_[info.viewId] = {info.owner};
      Notify([&](RoomCallbacks* t) { t->OnInstantiate(info); });
      return true;
    }
    case Op::Destroyed: {
      int viewId = 0;
      if (!r.Int(0, INT32_MIN, INT32_MAX, &viewId)) return false;
      objects_.erase(viewId);
      Notify([&](RoomCallbacks* t) { t->OnDestroyObject(viewId); });
      return true;
    }
    // Does not look the id up in objects_, so listeners must be ready for a viewId they do not
    // know.
    case Op::StateUpdate: {
      int sender = 0, viewId = 0;
      Bytes state;
      if (!r.Int(0, 0, INT32_MAX, &sender) || !r.Int(1, INT32_MIN, INT32_MAX, &viewId) || !r.Bin(2, limits::kState, &state))
        return false;
      Notify([&](RoomCallbacks* t) { t->OnState(sender, viewId, state); });
      return true;
    }
    default: return false;
  }
}

}  // namespace engine::net
