#pragma once
// A fresh engine whose room client talks to the in-process room server on loopback, and bot players:
// bare room clients the test drives through the protocol, as other devices would.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/RoomService.h"
#include "tests/support/EngineTest.h"

namespace online::test {

struct Bot : engine::net::RoomCallbacks {
  engine::net::RoomClient client;
  std::vector<std::pair<int, engine::net::Value>> events;  // code, payload
  std::vector<int> senders;
  bool disconnected = false;
  Bot() { client.AddCallbackTarget(this); }
  void OnEvent(uint8_t code, const engine::net::Value& payload, int sender) override {
    events.emplace_back(code, payload);
    senders.push_back(sender);
  }
  void OnDisconnected(engine::net::DisconnectCause) override { disconnected = true; }
  bool Got(int code) const {
    for (auto& e : events) {
      if (e.first == code) return true;
    }
    return false;
  }
};

class OnlineTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::net::RoomService::ResetForTests();
  }
  void TearDown() override {
    bots_.clear();
    EngineTest::TearDown();
    engine::net::RoomService::ResetForTests();
  }
  // Frames of the game, with the bots serviced and a moment of wall time each, until done holds.
  bool StepUntil(const std::function<bool()>& done, double wallSeconds = 10.0) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (std::chrono::steady_clock::now() < end) {
      engine::Loop::StepFrame(1.f / 60.f);
      for (auto& b : bots_) b->client.Service(0);
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  void StepFor(double wallSeconds) {
    StepUntil([] { return false; }, wallSeconds);
  }
  // A bot connected to the game's server, in the named room (created when missing).
  Bot& NewBot(const std::string& nick, const std::string& room = "", const engine::net::RoomOptions& options = {}) {
    bots_.push_back(std::make_unique<Bot>());
    Bot& b = *bots_.back();
    b.client.ConnectUsingSettings(engine::net::RoomService::Settings(), nick);
    EXPECT_TRUE(StepUntil([&] { return b.client.IsConnectedAndReady(); })) << nick;
    if (!room.empty()) {
      b.client.JoinOrCreateRoom(room, options);
      EXPECT_TRUE(StepUntil([&] { return b.client.InRoom(); })) << nick;
      // The game's client has seen the bot come in when it shares the room.
      auto& game = engine::net::RoomService::Client();
      if (game.InRoom() && game.CurrentRoom()->name == b.client.CurrentRoom()->name) {
        int actor = b.client.LocalActorNumber();
        EXPECT_TRUE(StepUntil([&] { return game.CurrentRoom() && game.CurrentRoom()->GetPlayer(actor); })) << nick;
      }
    }
    return b;
  }
  // The game's own client, connected and in the named room.
  engine::net::RoomClient& GameInRoom(const std::string& nick, const std::string& room,
                                      const engine::net::RoomOptions& options = {}) {
    auto& c = engine::net::RoomService::Client();
    c.ConnectUsingSettings(engine::net::RoomService::Settings(), nick);
    EXPECT_TRUE(StepUntil([&] { return c.IsConnectedAndReady(); }));
    c.JoinOrCreateRoom(room, options);
    EXPECT_TRUE(StepUntil([&] { return c.InRoom(); }));
    return c;
  }
  std::vector<std::unique_ptr<Bot>> bots_;
};

}  // namespace online::test
