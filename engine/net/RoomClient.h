#pragma once
// The client of the room service: connect with a nickname, the lobby and its room list, rooms with
// properties, events by code, remote calls and networked objects, car state. Single-threaded: the
// owner services it (the game does so once per frame on the main thread), and every callback runs
// inside Service. Dispatch of incoming messages can be paused; what arrives meanwhile is delivered in
// order once it resumes.
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/RoomCallbacks.h"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

namespace engine::net {

struct ClientSettings {
  std::string host = "127.0.0.1";
  uint16_t port = 0;
  std::string appVersion;
  uint32_t connectTimeoutMs = 5000;
  uint32_t timeoutMinMs = 2000;
  uint32_t timeoutMaxMs = 5000;
  uint32_t pingIntervalMs = 500;
};

enum class ClientState { Disconnected, Connecting, Authenticating, ConnectedToMaster, JoiningLobby, InLobby, Joining, Joined, Leaving, Disconnecting };

class RoomClient {
 public:
  RoomClient();
  ~RoomClient();
  RoomClient(const RoomClient&) = delete;
  RoomClient& operator=(const RoomClient&) = delete;

  // Connection and lobby.
  bool ConnectUsingSettings(const ClientSettings& settings, const std::string& nickName);
  void Disconnect();
  bool IsConnected() const;        // reached the server (callbacks may still be queued)
  bool IsConnectedAndReady() const;
  bool InLobby() const { return state_ == ClientState::InLobby; }
  bool InRoom() const { return state_ == ClientState::Joined; }
  ClientState state() const { return state_; }
  void JoinLobby();
  void LeaveLobby();
  const std::string& NickName() const { return nickName_; }
  void SetNickName(const std::string& nickName);

  // Rooms.
  void JoinRoom(const std::string& name);
  void RejoinRoom(const std::string& name);
  void JoinOrCreateRoom(const std::string& name, const RoomOptions& options);
  void LeaveRoom();
  const Room* CurrentRoom() const { return InRoom() ? &room_ : nullptr; }
  // Master only (the server ignores anyone else); unset parts stay as they are.
  void SetRoom(const std::optional<Properties>& properties, std::optional<int> maxPlayers = std::nullopt,
               std::optional<bool> open = std::nullopt);
  void SetMasterClient(int actorNumber);

  // Players.
  int LocalActorNumber() const { return InRoom() ? localActor_ : 0; }
  bool IsMasterClient() const { return InRoom() && room_.masterClientId == localActor_; }
  std::vector<Player> PlayerListOthers() const;

  // Messages.
  void RaiseEvent(uint8_t code, const Value& payload, ReceiverGroup receivers, bool cache = false);
  // All runs at once here before it goes to the others; Player with the local actor runs only here.
  void Rpc(int viewId, const std::string& method, RpcTarget target, const Value::Array& args, int targetActor = 0);
  void SendState(int viewId, const Bytes& state);
  bool IsMessageQueueRunning() const { return running_; }
  void SetMessageQueueRunning(bool running) { running_ = running; }

  // Networked objects: the view id is the new object's, created here at once and shown to the others.
  int Instantiate(const std::string& resource, const Vec3& position, const Quat& rotation, bool roomObject);
  void Destroy(int viewId);
  // 0 for a room object; -1 when unknown.
  int OwnerOf(int viewId) const;
  // The player who controls the object: its owner, or the master for a room object.
  int ControllerOf(int viewId) const;

  void AddCallbackTarget(RoomCallbacks* target);
  void RemoveCallbackTarget(RoomCallbacks* target);

  // Pumps the network, waiting up to waitMs for the first packet, then dispatches what is queued.
  void Service(int waitMs = 0);
  // A request is out whose answer has not come yet (connect, lobby, room operations).
  bool HasPendingRequest() const;

  struct Counters {
    uint64_t received = 0;
    uint64_t dropped = 0;  // malformed messages from the server
  };
  const Counters& counters() const { return counters_; }

 private:
  struct Incoming {
    bool disconnect = false;
    DisconnectCause cause = DisconnectCause::None;
    bool connected = false;
    uint8_t channel = 0;
    Bytes data;
  };
  static Incoming Gone(DisconnectCause cause);
  void Pump(int waitMs);
  void Dispatch();
  void Apply(const Incoming& in);
  bool ApplyMessage(const Reader& r);
  void Send(uint8_t channel, const Bytes& data, bool reliable = true);
  void CloseHost();
  void ResetRoom();
  template <class F>
  void Notify(F&& f);

  ENetHost* host_ = nullptr;
  ENetPeer* peer_ = nullptr;
  bool libraryHeld_ = false;
  ClientSettings settings_;
  ClientState state_ = ClientState::Disconnected;
  bool transportUp_ = false;
  bool ownDisconnect_ = false;
  std::chrono::steady_clock::time_point deadline_{};
  std::string nickName_;
  std::string userId_;
  bool running_ = true;
  std::deque<Incoming> queue_;
  Room room_;
  int localActor_ = 0;
  int nextViewId_ = 1;
  struct ObjectInfo {
    int owner = 0;
  };
  std::map<int, ObjectInfo> objects_;
  std::vector<RoomCallbacks*> targets_;
  Counters counters_;
};

}  // namespace engine::net
