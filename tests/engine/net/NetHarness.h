/*
 * Runs a real server and real clients in one process so that tests can check what each client is
 * told. The fixture starts the server before each test, and the test thread moves the clients
 * forward by pumping them. A test usually sends a request, pumps until a recorded callback or the
 * client's own state shows the answer, and then checks the recorder. Lobby builds on NewClient and
 * InRoom on Lobby, so a test can begin at the stage it needs.
 */
#pragma once
// A room server on its own thread on loopback and clients serviced by the test, with every callback
// recorded.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/RoomClient.h"
#include "engine/net/RoomServer.h"

namespace engine::net::test {

// Connection, lobby and room callbacks become short strings in calls, while events, remote calls,
// objects and states keep their data in lists of their own. Order can be compared within one list
// but not between two.
struct Recorder : RoomCallbacks {
  std::vector<std::string> calls;
  std::vector<RoomInfo> rooms;  // every listing received, in order
  struct Ev {
    int code, sender;
    Value payload;
  };
  std::vector<Ev> events;
  struct Call {
    int sender, viewId;
    std::string method;
    Value::Array args;
  };
  std::vector<Call> rpcs;
  std::vector<InstantiateInfo> created;
  std::vector<int> destroyed;
  std::vector<std::pair<int, Bytes>> states;
  DisconnectCause cause = DisconnectCause::None;
  // Shared by failed joins and failed creates, a later failure overwriting an earlier one; calls
  // tells which kind it was.
  short failCode = 0;

  void OnConnected() override { calls.push_back("Connected"); }
  void OnConnectedToMaster() override { calls.push_back("ConnectedToMaster"); }
  void OnDisconnected(DisconnectCause c) override {
    calls.push_back("Disconnected");
    cause = c;
  }
  void OnJoinedLobby() override { calls.push_back("JoinedLobby"); }
  void OnLeftLobby() override { calls.push_back("LeftLobby"); }
  // Appends instead of replacing, so a room that changes appears again and rooms.back() is the
  // newest entry. An empty listing leaves its mark only in calls.
  void OnRoomListUpdate(const std::vector<RoomInfo>& list) override {
    calls.push_back("RoomList");
    rooms.insert(rooms.end(), list.begin(), list.end());
  }
  void OnJoinedRoom() override { calls.push_back("JoinedRoom"); }
  void OnLeftRoom() override { calls.push_back("LeftRoom"); }
  void OnJoinRoomFailed(short code, const std::string&) override {
    calls.push_back("JoinRoomFailed");
    failCode = code;
  }
  void OnCreateRoomFailed(short code, const std::string&) override {
    calls.push_back("CreateRoomFailed");
    failCode = code;
  }
  void OnPlayerEnteredRoom(const Player& p) override { calls.push_back("Entered " + p.nickName); }
  void OnPlayerLeftRoom(const Player& p) override { calls.push_back("Left " + p.nickName); }
  void OnMasterClientSwitched(const Player& p) override { calls.push_back("Master " + std::to_string(p.actorNumber)); }
  void OnRoomPropertiesUpdate(const Properties&) override { calls.push_back("Properties"); }
  void OnEvent(uint8_t code, const Value& payload, int sender) override { events.push_back({code, sender, payload}); }
  void OnRpc(int sender, int viewId, const std::string& method, const Value::Array& args) override {
    rpcs.push_back({sender, viewId, method, args});
  }
  void OnInstantiate(const InstantiateInfo& info) override { created.push_back(info); }
  void OnDestroyObject(int viewId) override { destroyed.push_back(viewId); }
  void OnState(int sender, int, const Bytes& b) override { states.push_back({sender, b}); }

  // Compares the whole string, so a name or number is part of it, as in "Entered bob". Nothing
  // here clears calls, so an old entry also satisfies a later wait.
  bool Saw(const std::string& call) const {
    for (auto& c : calls) {
      if (c == call) return true;
    }
    return false;
  }
};

struct TestClient {
  RoomClient client;
  Recorder rec;
  // The client is given the address of rec, so a TestClient has to stay where it was built.
  TestClient() { client.AddCallbackTarget(&rec); }
};

class NetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ServerSettings s;
    // Port 0 lets the system choose a free port, which Settings() reads back from the running
    // server.
    s.port = 0;
    s.timeoutMinMs = 300;
    s.timeoutMaxMs = 600;
    s.pingIntervalMs = 100;
    Configure(s);
    server_ = std::make_unique<RoomServer>(s);
    std::string error;
    ASSERT_TRUE(server_->StartThread(&error)) << error;
  }
  void TearDown() override {
    // Clients go first, while the server they are connected to still exists.
    clients_.clear();
    server_.reset();
  }
  // Hook for a derived fixture; it runs after the defaults are set and before the server is built.
  virtual void Configure(ServerSettings&) {}

  ClientSettings Settings() const {
    ClientSettings c;
    c.host = "127.0.0.1";
    c.port = server_->port();
    c.connectTimeoutMs = 1000;
    return c;
  }
  // The reference stays valid as more clients are added, because a growing vector moves the
  // pointers and not the clients.
  TestClient& NewClient() {
    clients_.push_back(std::make_unique<TestClient>());
    return *clients_.back();
  }
  // Services every client until the predicate holds or the wall-clock limit passes.
  bool PumpUntil(const std::function<bool()>& done, double seconds = 10.0) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The predicate is tested only after a full pass over the clients, so a limit of zero returns
    // false without testing it.
    while (std::chrono::steady_clock::now() < end) {
      for (auto& c : clients_) c->client.Service(1);
      if (done()) return true;
    }
    return false;
  }
  // Used where a test must show that something does not arrive, which leaves no condition to wait
  // for.
  void PumpFor(double seconds) {
    PumpUntil([] { return false; }, seconds);
  }
  // Connected and in the lobby.
  TestClient& Lobby(const std::string& nick) {
    TestClient& c = NewClient();
    c.client.ConnectUsingSettings(Settings(), nick);
    // The ASSERT macros need a void function, so a failed wait is recorded here and the caller
    // still gets the client, though it may not be ready.
    EXPECT_TRUE(PumpUntil([&] { return c.rec.Saw("ConnectedToMaster"); }));
    c.client.JoinLobby();
    EXPECT_TRUE(PumpUntil([&] { return c.client.InLobby(); }));
    return c;
  }
  // Connected and in the named room (created when missing).
  TestClient& InRoom(const std::string& nick, const std::string& room, int maxPlayers = 4) {
    TestClient& c = Lobby(nick);
    RoomOptions o;
    o.maxPlayers = maxPlayers;
    // RoomsTest compares against these exact values. They take effect only when this call creates
    // the room, as an existing one keeps its own.
    o.customRoomProperties = {{"m", "Map1"}, {"t", "d"}};
    o.customRoomPropertiesForLobby = {"m", "t"};
    c.client.JoinOrCreateRoom(room, o);
    EXPECT_TRUE(PumpUntil([&] { return c.client.InRoom(); }));
    return c;
  }

  std::unique_ptr<RoomServer> server_;
  std::vector<std::unique_ptr<TestClient>> clients_;
};

}  // namespace engine::net::test
