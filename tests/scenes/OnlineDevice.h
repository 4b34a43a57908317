/*
 * Lets a test put further devices into the game's room and follow what passes between them and the
 * game. Each device connects with its own client, stores the calls and objects that reach it, and
 * can send calls of its own. The test fixture owns the devices and gives their clients time on
 * each step of the loop, so waits should go through its own wait function, or the devices would
 * stand still meanwhile.
 */
#pragma once
// Another device in an online match, played through the protocol by a bare room client: it records the
// remote calls and room objects that reach it and sends what its game would.
#include <string>
#include <vector>

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/locale/Localization.h"
#include "engine/net/RoomClient.h"
#include "game/multiplayer/MultiplayerPartyController.h"
#include "game/multiplayer/match/CarStateSync.h"
#include "game/vehicle/gamemode/CarTemplateInfos.h"
#include "scenes/AllScenes.h"
#include "tests/game/multiplayer/OnlineFixture.h"

namespace online::test {

struct Call {
  int sender, viewId;
  std::string method;
  engine::net::Value::Array args;
};

struct Device : Bot {
  std::vector<Call> calls;
  std::vector<engine::net::InstantiateInfo> objects;
  int car = 0;
  void OnRpc(int sender, int viewId, const std::string& method, const engine::net::Value::Array& args) override {
    calls.push_back({sender, viewId, method, args});
  }
  void OnInstantiate(const engine::net::InstantiateInfo& info) override { objects.push_back(info); }
  // Searches from the newest object backwards, so after a respawn the latest view is found.
  // Returns 0 if no such object has arrived.
  int ViewOf(const std::string& resource) const {
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
      if (it->resource == resource) return it->viewId;
    }
    return 0;
  }
  // Returns the first matching call, or null. The pointer leads into the vector of calls, so it
  // must not be kept while further calls can arrive.
  const Call* Got(const std::string& method) const {
    for (auto& c : calls) {
      if (c.method == method) return &c;
    }
    return nullptr;
  }
  int Count(const std::string& method) const {
    int n = 0;
    for (auto& c : calls) n += c.method == method;
    return n;
  }
  void Rpc(int view, const std::string& method, std::vector<float> floats, std::vector<int> ints,
           engine::net::RpcTarget target = engine::net::RpcTarget::Others) {
    engine::net::Value::Array f, i;
    for (float x : floats) f.emplace_back(x);
    for (int x : ints) i.emplace_back(x);
    // The arguments are always two arrays, floats first and then ints, even if one is empty. The
    // receiver can rely on their positions.
    client.Rpc(view, method, target, {engine::net::Value(f), engine::net::Value(i)});
  }
};

// The game on a match map with other devices in its room.
class MatchTest : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    scenes::RegisterAll();
    engine::Localization::SetCurrentLanguage("English");
  }
  void TearDown() override {
    // Both modes are static and would carry over into the next test. The devices are dropped
    // before the base class takes down what they were connected to.
    MultiplayerPartyController::SetMode(MultiplayerPartyController::GameMode::SinglePlayer);
    MultiplayerPartyController::ModeInMultiplayer = MultiplayerPartyController::MultiplayerMode::None;
    devices_.clear();
    OnlineTest::TearDown();
  }
  Device& NewDevice(const std::string& nick, const std::string& room) {
    // The device is in the list before the first wait, because only listed devices are serviced
    // and it could not connect otherwise. Holding it by pointer keeps the returned reference valid
    // when more devices are added.
    devices_.push_back(std::make_unique<Device>());
    Device& d = *devices_.back();
    d.client.ConnectUsingSettings(engine::net::RoomService::Settings(), nick);
    EXPECT_TRUE(Until([&] { return d.client.IsConnectedAndReady(); }));
    d.client.JoinRoom(room);
    EXPECT_TRUE(Until([&] { return d.client.InRoom(); }));
    return d;
  }
  bool Until(const std::function<bool()>& done, double seconds = 10.0) {
    return StepUntil([&] {
      // All devices are serviced before the condition is checked, so it sees whatever they have
      // just received.
      for (auto& d : devices_) d->client.Service(0);
      return done();
    }, seconds);
  }
  static std::string CarModel() { return engine::Resources::Load<CarTemplateInfos>("PrefabCar 1")->CarInGameName; }
  // The game's copy of a device's car.
  static engine::GameObject* CopyOf(int actor) {
    // Finds the car by the actor that owns it. Null means that the game has no copy of that
    // device's car at the moment.
    for (CarStateSync* s : engine::FindObjectsOfType<CarStateSync>()) {
      if (s->ownerActor() == actor) return s->gameObject();
    }
    return nullptr;
  }
  std::vector<std::unique_ptr<Device>> devices_;
};

}  // namespace online::test
