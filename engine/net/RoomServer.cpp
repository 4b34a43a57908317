/*
 * Runs the server side of rooms over ENet. Service passes each network event to OnConnect,
 * OnDisconnect or OnPacket, and OnPacket parses the bytes for Handle, which routes them by op to a
 * handler that checks them against the peer's room. rooms_ owns the rooms and peers_ the
 * connections; a Peer only points at its room, so Enter and LeaveRoom keep that pointer and the
 * member list in step. After StartThread all this state belongs to the service thread until Stop
 * joins it.
 */
#include "engine/net/RoomServer.h"

#include <enet/enet.h>

#include <algorithm>

#include "engine/net/EnetLibrary.h"

namespace engine::net {

// What the server keeps for one connection, reached through the ENet peer's data pointer. room is
// borrowed from rooms_ and set together with actor in Enter; LeaveRoom clears both before a room
// can be erased, so a null room means the peer is in none.
struct RoomServer::Peer {
  ENetPeer* peer = nullptr;
  bool greeted = false;
  bool inLobby = false;
  std::string nickName;
  std::string userId;
  std::string version;
  ServerRoom* room = nullptr;
  int actor = 0;
  uint32_t malformed = 0;
};

RoomServer::RoomServer(ServerSettings settings) : settings_(std::move(settings)) {
  // A directory passed in is only borrowed, so it has to stay alive while this server is being
  // serviced.
  if (settings_.directory) {
    directory_ = settings_.directory;
  } else {
    ownDirectory_ = std::make_unique<InProcessDirectory>();
    directory_ = ownDirectory_.get();
  }
}

RoomServer::~RoomServer() { Stop(); }

bool RoomServer::Start(std::string* error) {
  if (!EnetLibrary::Acquire()) {
    if (error) *error = "enet_initialize failed";
    return false;
  }
  ENetAddress address{};
  if (enet_address_set_host(&address, settings_.bindHost.c_str()) != 0) {
    if (error) *error = "bad bind address '" + settings_.bindHost + "'";
    EnetLibrary::Release();
    return false;
  }
  address.port = settings_.port;
  host_ = enet_host_create(&address, settings_.maxPeers, kChannelCount, 0, 0);
  if (!host_) {
    if (error) *error = "cannot bind " + settings_.bindHost + ":" + std::to_string(settings_.port);
    EnetLibrary::Release();
    return false;
  }
  // With port 0 the system picks a free port, so the real number is read back from the bound
  // socket.
  ENetAddress bound{};
  enet_socket_get_address(host_->socket, &bound);
  port_ = bound.port;
  Log("[RoomServer] listening on " + settings_.bindHost + ":" + std::to_string(port_));
  return true;
}

bool RoomServer::StartThread(std::string* error) {
  if (!host_ && !Start(error)) return false;
  // Cleared before the thread exists, since a restart after Stop would otherwise find the flag
  // still set and end the loop at once.
  stop_ = false;
  thread_ = std::thread([this] {
    while (!stop_) Service(5);
  });
  return true;
}

void RoomServer::Stop() {
  // Joined first, so that from here on this thread alone touches the host and the maps, which have
  // no lock.
  if (thread_.joinable()) {
    stop_ = true;
    thread_.join();
  }
  if (!host_) return;
  for (auto& [peer, p] : peers_) enet_peer_disconnect_later(peer, static_cast<uint32_t>(DisconnectCause::DisconnectByServerLogic));
  // Give the disconnects a moment to go out, then drop whatever is left.
  for (int i = 0; i < 20 && !peers_.empty(); ++i) {
    ENetEvent ev;
    // Each wait ends after 5 ms without an event, so silent peers hold Stop up for about 20 times
    // 5, or 100 ms.
    while (enet_host_service(host_, &ev, 5) > 0) {
      if (ev.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(ev.packet);
      if (ev.type == ENET_EVENT_TYPE_DISCONNECT) peers_.erase(ev.peer);
    }
  }
  peers_.clear();
  rooms_.clear();
  enet_host_destroy(host_);
  host_ = nullptr;
  EnetLibrary::Release();
  Log("[RoomServer] stopped");
}

void RoomServer::Log(const std::string& line) {
  if (settings_.log) settings_.log(line);
}

RoomServer::Peer* RoomServer::PeerOf(ENetPeer* peer) {
  // The peer's data pointer is the one field ENet keeps valid through a disconnect.
  return peer ? static_cast<Peer*>(peer->data) : nullptr;
}

// The order matters: deltas follow the handlers so that they include this pass's room changes, and
// the flush comes last so that replies leave now rather than at the next call.
void RoomServer::Service(int timeoutMs) {
  if (!host_) return;
  ENetEvent ev;
  // Without the clamp the unsigned cast would turn -1 into a wait of about 49 days.
  int got = enet_host_service(host_, &ev, static_cast<enet_uint32>(std::max(timeoutMs, 0)));
  while (got > 0) {
    switch (ev.type) {
      case ENET_EVENT_TYPE_CONNECT: OnConnect(ev.peer); break;
      case ENET_EVENT_TYPE_DISCONNECT: OnDisconnect(ev.peer); break;
      case ENET_EVENT_TYPE_RECEIVE:
        OnPacket(ev.peer, ev.channelID, ev.packet->data, ev.packet->dataLength);
        enet_packet_destroy(ev.packet);
        break;
      default: break;
    }
    got = enet_host_check_events(host_, &ev);
  }
  SendLobbyDeltas();
  ExpireInactive();
  enet_host_flush(host_);
}

void RoomServer::OnConnect(ENetPeer* peer) {
  enet_peer_timeout(peer, 0, settings_.timeoutMinMs, settings_.timeoutMaxMs);
  enet_peer_ping_interval(peer, settings_.pingIntervalMs);
  auto p = std::make_unique<Peer>();
  p->peer = peer;
  peer->data = p.get();
  peers_[peer] = std::move(p);
  stats_.peers = static_cast<int>(peers_.size());
}

void RoomServer::OnDisconnect(ENetPeer* peer) {
  Peer* p = PeerOf(peer);
  if (p) {
    // Must come before the erase below, which frees p. Passing true keeps a seat for a rejoin,
    // unlike an explicit Leave.
    if (p->room) LeaveRoom(*p, true);
    Log("[RoomServer] " + (p->nickName.empty() ? std::string("a peer") : p->nickName) + " disconnected");
  }
  peer->data = nullptr;
  peers_.erase(peer);
  stats_.peers = static_cast<int>(peers_.size());
}

void RoomServer::OnPacket(ENetPeer* peer, uint8_t channel, const uint8_t* data, size_t size) {
  Peer* p = PeerOf(peer);
  if (!p) return;
  ++stats_.packets;
  Reader r;
  // False means the packet is dropped and counts toward the limit, whether it failed to parse or a
  // handler did not allow it. Requests refused through Fail return true and do not count.
  bool ok = r.Parse(data, size) && Handle(*p, channel, r);
  if (ok) return;
  ++stats_.dropped;
  // Equality asks for the disconnect only once: with a limit of 64 the 64th bad packet triggers
  // it, and a 65th that was already queued does not.
  if (++p->malformed == settings_.malformedLimit) {
    Log("[RoomServer] disconnecting " + (p->nickName.empty() ? std::string("a peer") : p->nickName) +
        ": too many malformed packets");
    enet_peer_disconnect_later(peer, static_cast<uint32_t>(DisconnectCause::DisconnectByServerLogic));
  }
}

bool RoomServer::Handle(Peer& p, uint8_t channel, const Reader& r) {
  if (!p.greeted) {
    if (r.op() != Op::Hello) return false;
    std::string nick, version, user;
    if (!r.Str(0, limits::kNickname * 4, &nick) || !r.Str(1, limits::kVersion, &version) ||
        !r.Str(2, limits::kRoomName, &user))
      return false;
    p.nickName = CleanText(nick, limits::kNickname);
    p.version = version;
    p.userId = user;
    p.greeted = true;
    Send(p.peer, kControlChannel, Writer(Op::Welcome, 0).Take());
    return true;
  }
  // Car state travels on its own unreliable channel and nothing else does.
  if ((r.op() == Op::State) != (channel == kStateChannel)) return false;
  switch (r.op()) {
    case Op::JoinLobby:
      p.inLobby = true;
      Send(p.peer, kControlChannel, Writer(Op::LobbyJoined, 0).Take());
      {
        auto all = directory_->Snapshot();
        // Sends at most 32 rooms per message: 70 rooms give 32, 32 and 6. The start == 0 condition
        // lets an empty directory through once, so the client still gets an empty list before the
        // break.
        for (size_t start = 0; start < all.size() || start == 0; start += 32) {
          size_t n = std::min<size_t>(32, all.size() - std::min(start, all.size()));
          Writer w(Op::RoomList, 1);
          w.Array(n);
          for (size_t i = start; i < start + n; ++i) {
            auto& e = all[i];
            w.Array(7).Str(e.name).Bool(e.isOpen).Bool(e.isVisible).Bool(false).Int(e.maxPlayers).Int(e.playerCount).Props(e.customProperties);
          }
          Send(p.peer, kControlChannel, w.Take());
          if (all.empty()) break;
        }
      }
      return true;
    case Op::LeaveLobby:
      p.inLobby = false;
      Send(p.peer, kControlChannel, Writer(Op::LobbyLeft, 0).Take());
      return true;
    case Op::CreateOrJoin: return HandleCreateOrJoin(p, r);
    case Op::Join: return HandleJoin(p, r, false);
    case Op::Rejoin: return HandleJoin(p, r, true);
    case Op::Leave:
      if (!p.room) return false;
      LeaveRoom(p, false);
      Send(p.peer, kControlChannel, Writer(Op::LeftRoom, 0).Take());
      return true;
    case Op::SetRoom: return HandleSetRoom(p, r);
    case Op::SetMaster: return HandleSetMaster(p, r);
    case Op::RaiseEvent: return HandleEvent(p, r);
    case Op::Rpc: return HandleRpc(p, r);
    case Op::Instantiate: return HandleInstantiate(p, r);
    case Op::Destroy: return HandleDestroy(p, r);
    case Op::State: return HandleState(p, r);
    case Op::SetNickname: {
      std::string nick;
      if (!r.Str(0, limits::kNickname * 4, &nick)) return false;
      p.nickName = CleanText(nick, limits::kNickname);
      return true;
    }
    default: return false;
  }
}

void RoomServer::Fail(Peer& p, FailedOp op, short code, const std::string& message) {
  Send(p.peer, kControlChannel, Writer(Op::OpFailed, 3).Int(static_cast<int>(op)).Int(code).Str(message).Take());
}

// Creates the room, or joins the existing one and ignores the options sent along, though they must
// still parse. A creator goes to Enter without passing Admit, so it can enter a room it made
// closed.
bool RoomServer::HandleCreateOrJoin(Peer& p, const Reader& r) {
  std::string raw;
  RoomOptions o;
  if (!r.Str(0, limits::kRoomName * 4, &raw) || !r.Bool(1, &o.isVisible) || !r.Bool(2, &o.isOpen) ||
      !r.Int(3, 1, limits::kMaxPlayers, &o.maxPlayers) || !r.Props(4, &o.customRoomProperties) ||
      !r.Strs(5, limits::kPropertyCount, limits::kPropertyKey, &o.customRoomPropertiesForLobby))
    return false;
  std::string name = CleanText(raw, limits::kRoomName);
  if (name.empty()) {
    Fail(p, FailedOp::Create, ErrorCode::InvalidOperation, "empty room name");
    return true;
  }
  if (p.room) {
    Fail(p, FailedOp::Create, ErrorCode::OperationNotAllowedInCurrentState, "already in a room");
    return true;
  }
  auto it = rooms_.find(name);
  if (it == rooms_.end()) {
    // A name missing from rooms_ can still be taken in the directory, so it is claimed before the
    // room is built and a refusal leaves nothing to undo.
    if (!directory_->Claim(name)) {
      Fail(p, FailedOp::Create, ErrorCode::GameClosed, "the room name is taken");
      return true;
    }
    auto room = std::make_unique<ServerRoom>();
    room->name = name;
    room->options = std::move(o);
    // The map takes over the pointer below, but the room itself stays at this address, which
    // Peer::room relies on.
    ServerRoom& ref = *room;
    rooms_[name] = std::move(room);
    stats_.rooms = static_cast<int>(rooms_.size());
    Log("[RoomServer] " + p.nickName + " created room '" + name + "'");
    Enter(p, ref, ref.nextActor++);
    return true;
  }
  ServerRoom& room = *it->second;
  Admit(p, room);
  return true;
}

void RoomServer::Admit(Peer& p, ServerRoom& room) {
  if (!room.options.isOpen) {
    Fail(p, FailedOp::Join, ErrorCode::GameClosed, "the room is closed");
  } else if (room.Full()) {
    Fail(p, FailedOp::Join, ErrorCode::GameFull, "the room is full");
  } else {
    Enter(p, room, room.nextActor++);
  }
}

bool RoomServer::HandleJoin(Peer& p, const Reader& r, bool rejoin) {
  std::string raw;
  if (!r.Str(0, limits::kRoomName * 4, &raw)) return false;
  std::string name = CleanText(raw, limits::kRoomName);
  if (p.room) {
    Fail(p, FailedOp::Join, ErrorCode::OperationNotAllowedInCurrentState, "already in a room");
    return true;
  }
  auto it = rooms_.find(name);
  if (it == rooms_.end()) {
    Fail(p, FailedOp::Join, ErrorCode::GameDoesNotExist, "no room '" + name + "'");
    return true;
  }
  ServerRoom& room = *it->second;
  // A seat kept by LeaveRoom gives back the old number: a player who dropped as actor 2 returns as
  // 2. This path skips the open check but not the full one; without a usable seat the request goes
  // to Admit like a newcomer's.
  if (rejoin && !p.userId.empty()) {
    auto in = room.inactive.find(p.userId);
    if (in != room.inactive.end() && !room.Full()) {
      int actor = in->second.actor;
      room.inactive.erase(in);
      Enter(p, room, actor);
      return true;
    }
  }
  Admit(p, room);
  return true;
}

void RoomServer::Enter(Peer& p, ServerRoom& room, int actor) {
  p.inLobby = false;
  p.room = &room;
  p.actor = actor;
  // Added before the reply is built, so the list in JoinedRoom includes the joiner and LowestActor
  // has a member to choose from in a new room.
  room.members.push_back({actor, p.nickName, p.userId, p.peer});
  if (room.master == 0 || !room.Find(room.master)) room.master = room.LowestActor();
  const RoomOptions& o = room.options;
  Writer w(Op::JoinedRoom, 8);
  w.Str(room.name).Int(actor).Int(room.master).Int(o.maxPlayers).Bool(o.isOpen).Bool(o.isVisible).Props(o.customRoomProperties);
  w.Array(room.members.size());
  for (auto& m : room.members) w.Array(2).Int(m.actor).Str(m.nickName);
  Send(p.peer, kControlChannel, w.Take());
  // The joiner sees the room's objects and cached events after its own join, in the order they came.
  for (auto& [id, obj] : room.objects) Send(p.peer, kMessageChannel, obj.packet);
  for (auto& ev : room.cache) Send(p.peer, kMessageChannel, ev.packet);
  SendRoom(room, kControlChannel, Writer(Op::PlayerEntered, 2).Int(actor).Str(p.nickName).Take(), actor);
  Publish(room);
}

// The member goes first, so none of the messages below reach the leaver; then its objects and
// events, and last the room itself or the news to those who stay.
void RoomServer::LeaveRoom(Peer& p, bool keepForRejoin) {
  ServerRoom* room = p.room;
  if (!room) return;
  int actor = p.actor;
  p.room = nullptr;
  p.actor = 0;
  std::erase_if(room->members, [&](const ServerRoom::Member& m) { return m.actor == actor; });
  // The user id is the key HandleJoin looks a seat up by, so a player without one gets none; a
  // rejoinTtlMs of 0 turns seats off.
  if (keepForRejoin && !p.userId.empty() && settings_.rejoinTtlMs > 0) {
    room->inactive[p.userId] = {actor, std::chrono::steady_clock::now() + std::chrono::milliseconds(settings_.rejoinTtlMs)};
  }
  // A player's objects and cached events go with it; room objects stay for the next master.
  std::vector<int> owned;
  for (auto& [id, obj] : room->objects) {
    if (obj.owner == actor) owned.push_back(id);
  }
  // The ids were gathered first because DestroyObject erases from the container the loop above
  // walks.
  for (int id : owned) DestroyObject(*room, id, nullptr);
  std::erase_if(room->cache, [&](const ServerRoom::CachedEvent& e) { return e.sender == actor; });
  // The last exit closes the room and its kept seats go with it, so a rejoin then finds no room.
  // The erase frees the room, hence the return before the code below uses it.
  if (room->members.empty()) {
    RoomInfo gone;
    gone.name = room->name;
    gone.removedFromList = true;
    directory_->Publish(gone);
    Log("[RoomServer] room '" + room->name + "' closed");
    rooms_.erase(room->name);
    stats_.rooms = static_cast<int>(rooms_.size());
    return;
  }
  SendRoom(*room, kControlChannel, Writer(Op::PlayerLeft, 1).Int(actor).Take(), 0);
  // PlayerLeft has already gone out on the same channel, so clients learn of the departure before
  // the new master.
  if (room->master == actor) {
    room->master = room->LowestActor();
    SendRoom(*room, kControlChannel, Writer(Op::MasterSwitched, 1).Int(room->master).Take(), 0);
  }
  Publish(*room);
}

void RoomServer::DestroyObject(ServerRoom& room, int viewId, ENetPeer* except) {
  room.objects.erase(viewId);
  Bytes msg = Writer(Op::Destroyed, 1).Int(viewId).Take();
  for (auto& m : room.members) {
    if (m.peer != except) Send(m.peer, kMessageChannel, msg);
  }
}

// Reads all three parts before writing any, so a bad third field cannot leave the room half
// changed. Nil keeps the current value; given properties replace the whole set instead of being
// merged.
bool RoomServer::HandleSetRoom(Peer& p, const Reader& r) {
  if (!p.room || p.room->master != p.actor) return false;  // only the master writes the room
  ServerRoom& room = *p.room;
  Properties props;
  bool hasProps = !r.IsNil(0);
  if (hasProps && !r.Props(0, &props)) return false;
  int maxPlayers = room.options.maxPlayers;
  // The lower bound is the present head count: with 5 players inside, a maximum of 4 is refused.
  if (!r.IsNil(1) && !r.Int(1, std::max(1, static_cast<int>(room.members.size())), limits::kMaxPlayers, &maxPlayers)) return false;
  bool open = room.options.isOpen;
  if (!r.IsNil(2) && !r.Bool(2, &open)) return false;
  if (hasProps) room.options.customRoomProperties = std::move(props);
  room.options.maxPlayers = maxPlayers;
  room.options.isOpen = open;
  const RoomOptions& o = room.options;
  SendRoom(room, kControlChannel,
           Writer(Op::RoomUpdated, 4).Props(o.customRoomProperties).Int(o.maxPlayers).Bool(o.isOpen).Bool(o.isVisible).Take(), 0);
  Publish(room);
  return true;
}

bool RoomServer::HandleSetMaster(Peer& p, const Reader& r) {
  int actor = 0;
  if (!p.room || p.room->master != p.actor || !r.Int(0, 1, INT32_MAX, &actor)) return false;
  if (!p.room->Find(actor)) return false;
  p.room->master = actor;
  // The 0 passed as exceptActor matches no actor, so the old and the new master are told as well.
  SendRoom(*p.room, kControlChannel, Writer(Op::MasterSwitched, 1).Int(actor).Take(), 0);
  return true;
}

bool RoomServer::HandleEvent(Peer& p, const Reader& r) {
  int code = 0, group = 0;
  bool cache = false;
  Value payload;
  if (!p.room || !r.Int(0, 0, 255, &code) || !r.Int(1, 0, 2, &group) || !r.Bool(2, &cache) || !r.Val(3, &payload))
    return false;
  ServerRoom& room = *p.room;
  Bytes msg = Writer(Op::Event, 3).Int(p.actor).Int(code).Val(payload).Take();
  switch (static_cast<ReceiverGroup>(group)) {
    case ReceiverGroup::Others: SendRoom(room, kMessageChannel, msg, p.actor); break;
    case ReceiverGroup::All: SendRoom(room, kMessageChannel, msg, 0); break;
    case ReceiverGroup::MasterClient:
      if (auto* m = room.Find(room.master)) Send(m->peer, kMessageChannel, msg);
      break;
  }
  // With the cache full the event has still been delivered; only newcomers will miss it.
  if (cache && room.cache.size() < limits::kRoomCache) room.cache.push_back({p.actor, std::move(msg)});
  return true;
}

bool RoomServer::HandleRpc(Peer& p, const Reader& r) {
  int viewId = 0, target = 0, targetActor = 0;
  std::string method;
  Value args;
  if (!p.room || !r.Int(0, INT32_MIN, INT32_MAX, &viewId) || !r.Str(1, limits::kMethod, &method) || method.empty() ||
      !r.Int(2, 0, 3, &target) || !r.Int(3, 0, INT32_MAX, &targetActor) || !r.Val(4, &args) || !args.IsArray())
    return false;
  ServerRoom& room = *p.room;
  if (!room.objects.count(viewId)) return false;
  Bytes msg = Writer(Op::RpcCall, 4).Int(p.actor).Int(viewId).Str(method).Val(args).Take();
  switch (static_cast<RpcTarget>(target)) {
    case RpcTarget::All:  // the sender has run it already
    case RpcTarget::Others: SendRoom(room, kMessageChannel, msg, p.actor); break;
    case RpcTarget::MasterClient:
      if (auto* m = room.Find(room.master)) Send(m->peer, kMessageChannel, msg);
      break;
    case RpcTarget::Player:
      // If the target is not in the room the call goes nowhere, yet it counts as handled.
      if (auto* m = room.Find(targetActor)) Send(m->peer, kMessageChannel, msg);
      break;
  }
  return true;
}

bool RoomServer::HandleInstantiate(Peer& p, const Reader& r) {
  int viewId = 0;
  std::string resource;
  bool roomObject = false;
  Vec3 pos{};
  Quat rot{};
  if (!p.room || !r.Int(0, 1, INT32_MAX, &viewId) || !r.Str(1, limits::kResource, &resource) || resource.empty() ||
      !r.Bool(2, &roomObject) || !r.Floats(3, pos.data(), 3) || !r.Floats(4, rot.data(), 4))
    return false;
  ServerRoom& room = *p.room;
  // View ids come from the creator's own range, so no peer can take over another's objects.
  if (viewId / kViewIdsPerActor != p.actor || room.objects.count(viewId)) return false;
  if (roomObject && room.master != p.actor) return false;
  if (room.objects.size() >= limits::kRoomCache) return false;
  int owner = roomObject ? 0 : p.actor;
  Bytes msg = Writer(Op::Instantiated, 6).Int(owner).Int(p.actor).Int(viewId).Str(resource).Floats(pos.data(), 3).Floats(rot.data(), 4).Take();
  SendRoom(room, kMessageChannel, msg, p.actor);
  // Stored after the send because the bytes are moved in; Enter replays this same message to
  // newcomers.
  room.objects[viewId] = {owner, p.actor, std::move(msg)};
  return true;
}

bool RoomServer::HandleDestroy(Peer& p, const Reader& r) {
  int viewId = 0;
  if (!p.room || !r.Int(0, INT32_MIN, INT32_MAX, &viewId)) return false;
  auto it = p.room->objects.find(viewId);
  if (it == p.room->objects.end()) return false;
  // The right to destroy a room object follows the current master, not the player who created it.
  bool allowed = it->second.owner == p.actor || (it->second.owner == 0 && p.room->master == p.actor);
  if (!allowed) return false;
  DestroyObject(*p.room, viewId, p.peer);
  return true;
}

// Accepts state only from the object's controller. Nothing is stored and lost packets are not
// resent, so a newcomer sees state from the next update on.
bool RoomServer::HandleState(Peer& p, const Reader& r) {
  int viewId = 0;
  Bytes state;
  if (!p.room || !r.Int(0, INT32_MIN, INT32_MAX, &viewId) || !r.Bin(1, limits::kState, &state)) return false;
  auto it = p.room->objects.find(viewId);
  if (it == p.room->objects.end()) return false;
  int controller = it->second.owner == 0 ? p.room->master : it->second.owner;
  if (controller != p.actor) return false;
  SendRoom(*p.room, kStateChannel, Writer(Op::StateUpdate, 3).Int(p.actor).Int(viewId).Bin(state).Take(), p.actor, false);
  ++stats_.relayed;
  return true;
}

void RoomServer::Publish(const ServerRoom& room) { directory_->Publish(room.Listing()); }

// Runs on every pass, even with nobody in the lobby; whoever joins later starts from the full
// snapshot sent by Handle.
void RoomServer::SendLobbyDeltas() {
  auto changes = directory_->TakeChanges();
  if (changes.empty()) return;
  for (size_t start = 0; start < changes.size(); start += 32) {
    size_t n = std::min<size_t>(32, changes.size() - start);
    Writer w(Op::RoomList, 1);
    w.Array(n);
    for (size_t i = start; i < start + n; ++i) {
      auto& e = changes[i];
      w.Array(7).Str(e.name).Bool(e.isOpen).Bool(e.isVisible).Bool(e.removedFromList).Int(e.maxPlayers).Int(e.playerCount).Props(e.customProperties);
    }
    Bytes msg = w.Take();
    for (auto& [peer, p] : peers_) {
      if (p->inLobby) Send(peer, kControlChannel, msg);
    }
  }
}

// Expiry is judged by this sweep alone: HandleJoin does not look at until, so a seat lasts to the
// first pass after its end.
void RoomServer::ExpireInactive() {
  auto now = std::chrono::steady_clock::now();
  for (auto& [name, room] : rooms_) {
    std::erase_if(room->inactive, [&](const auto& e) { return e.second.until <= now; });
  }
}

// ENet copies the bytes, so data may be temporary. A queued packet belongs to ENet, while one that
// enet_peer_send turned down has to be freed here.
void RoomServer::Send(ENetPeer* to, uint8_t channel, const Bytes& data, bool reliable) {
  if (!to) return;
  ENetPacket* packet = enet_packet_create(data.data(), data.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  if (enet_peer_send(to, channel, packet) != 0) enet_packet_destroy(packet);
}

void RoomServer::SendRoom(ServerRoom& room, uint8_t channel, const Bytes& data, int exceptActor, bool reliable) {
  // One packet shared by every receiver; ENet frees it once the last one has sent it.
  ENetPacket* packet = enet_packet_create(data.data(), data.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  for (auto& m : room.members) {
    if (m.actor != exceptActor) enet_peer_send(m.peer, channel, packet);
  }
  // No reference means no peer took the packet, as when exceptActor is alone in the room, so ENet
  // will not free it.
  if (packet->referenceCount == 0) enet_packet_destroy(packet);
}

}  // namespace engine::net
