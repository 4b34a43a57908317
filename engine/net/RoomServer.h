#pragma once
// The room server: players connect over ENet, meet in the lobby and in rooms, and exchange events,
// remote calls, networked objects and car state. The server states who sent every message (its actor
// number) and checks every field of what it receives; malformed or oversized packets are dropped and
// counted.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "engine/net/LobbyDirectory.h"
#include "engine/net/ServerRoom.h"

typedef struct _ENetHost ENetHost;

namespace engine::net {

struct ServerSettings {
  std::string bindHost = "127.0.0.1";
  uint16_t port = 0;  // 0: any free port (see RoomServer::port)
  size_t maxPeers = 1024;
  // A lost peer is noticed within timeoutMaxMs; pings every pingIntervalMs keep idle peers measured.
  uint32_t timeoutMinMs = 2000;
  uint32_t timeoutMaxMs = 5000;
  uint32_t pingIntervalMs = 500;
  // A player that dropped without leaving can rejoin its room as the same actor for this long.
  uint32_t rejoinTtlMs = 30000;
  // A peer that sends this many malformed packets is disconnected.
  uint32_t malformedLimit = 64;
  std::function<void(const std::string&)> log;  // one line per notable event; none: silent
  LobbyDirectory* directory = nullptr;          // none: a directory of this server's own
};

class RoomServer {
 public:
  explicit RoomServer(ServerSettings settings = {});
  ~RoomServer();
  RoomServer(const RoomServer&) = delete;
  RoomServer& operator=(const RoomServer&) = delete;

  bool Start(std::string* error);
  uint16_t port() const { return port_; }
  // One pump: waits up to timeoutMs for traffic, handles all of it, sends lobby deltas.
  void Service(int timeoutMs);
  // Services on a thread of its own until Stop.
  bool StartThread(std::string* error);
  // Disconnects every peer (letting queued data go out) and closes the host.
  void Stop();

  struct Stats {
    std::atomic<uint64_t> packets{0};
    std::atomic<uint64_t> dropped{0};  // malformed, oversized or not allowed
    std::atomic<uint64_t> relayed{0};  // car-state updates passed on
    std::atomic<int> peers{0};
    std::atomic<int> rooms{0};
  };
  const Stats& stats() const { return stats_; }

 private:
  struct Peer;
  void OnConnect(ENetPeer* peer);
  void OnDisconnect(ENetPeer* peer);
  void OnPacket(ENetPeer* peer, uint8_t channel, const uint8_t* data, size_t size);
  bool Handle(Peer& p, uint8_t channel, const Reader& r);
  bool HandleCreateOrJoin(Peer& p, const Reader& r);
  bool HandleJoin(Peer& p, const Reader& r, bool rejoin);
  bool HandleSetRoom(Peer& p, const Reader& r);
  bool HandleSetMaster(Peer& p, const Reader& r);
  bool HandleEvent(Peer& p, const Reader& r);
  bool HandleRpc(Peer& p, const Reader& r);
  bool HandleInstantiate(Peer& p, const Reader& r);
  bool HandleDestroy(Peer& p, const Reader& r);
  bool HandleState(Peer& p, const Reader& r);
  void Fail(Peer& p, FailedOp op, short code, const std::string& message);
  // A newcomer joins an existing room only while it is open and has a place.
  void Admit(Peer& p, ServerRoom& room);
  void Enter(Peer& p, ServerRoom& room, int actor);
  void LeaveRoom(Peer& p, bool keepForRejoin);
  void DestroyObject(ServerRoom& room, int viewId, ENetPeer* except);
  void Publish(const ServerRoom& room);
  void SendLobbyDeltas();
  void ExpireInactive();
  void Send(ENetPeer* to, uint8_t channel, const Bytes& data, bool reliable = true);
  void SendRoom(ServerRoom& room, uint8_t channel, const Bytes& data, int exceptActor, bool reliable = true);
  void Log(const std::string& line);
  Peer* PeerOf(ENetPeer* peer);

  ServerSettings settings_;
  std::unique_ptr<LobbyDirectory> ownDirectory_;
  LobbyDirectory* directory_ = nullptr;
  ENetHost* host_ = nullptr;
  uint16_t port_ = 0;
  std::map<std::string, std::unique_ptr<ServerRoom>> rooms_;
  std::map<ENetPeer*, std::unique_ptr<Peer>> peers_;
  Stats stats_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
};

}  // namespace engine::net
