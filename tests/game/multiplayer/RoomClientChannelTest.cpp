/*
 * Checks that a networked object made by one client appears on the other, that remote calls and
 * room events pass between them, and that the object goes when it is destroyed or its owner
 * leaves. The game's side works through RoomClientChannel and the NetworkedView on each object,
 * while the bot speaks the bare protocol and records what it receives. The view id is the link:
 * both sides use it to mean the same object.
 */
#include "game/multiplayer/RoomClientChannel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/appflow/online/OnlineEventCode.h"
#include "tests/game/multiplayer/OnlineFixture.h"

namespace online::test {
namespace {

namespace net = engine::net;
using net::NetworkedView;
using net::RpcArgs;

// Also records the create and destroy messages; the lists fill while StepUntil services the bot.
struct ObjectBot : Bot {
  std::vector<net::InstantiateInfo> created;
  std::vector<int> destroyed;
  void OnInstantiate(const net::InstantiateInfo& i) override { created.push_back(i); }
  void OnDestroyObject(int id) override { destroyed.push_back(id); }
};

class RoomClientChannelTest : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    // Registered before any car is made, so the name resolves for local cars and for those
    // announced by the bot.
    engine::Resources::RegisterPrefab("NetCar", [](engine::GameObject& root) { root.AddComponent<NetworkedView>(); });
    RoomClientChannel::Ensure();
  }
  ObjectBot& Watcher() {
    // Made here because NewBot creates a plain Bot. Keeping it in bots_ lets StepUntil service it,
    // and the cast holds since the element was just added. JoinRoom does not create the room, so
    // GameInRoom must run first.
    bots_.push_back(std::make_unique<ObjectBot>());
    auto& b = static_cast<ObjectBot&>(*bots_.back());
    b.client.ConnectUsingSettings(net::RoomService::Settings(), "watcher");
    EXPECT_TRUE(StepUntil([&] { return b.client.IsConnectedAndReady(); }));
    b.client.JoinRoom("R");
    EXPECT_TRUE(StepUntil([&] { return b.client.InRoom(); }));
    return b;
  }
};

TEST_F(RoomClientChannelTest, ACarsRemoteCallsTravelBothWaysWithTheStampedSender) {
  GameInRoom("me", "R");
  ObjectBot& bot = Watcher();
  engine::GameObject* car = RoomClientChannel::Instantiate("NetCar", {1, 0, 0}, {}, false);
  ASSERT_TRUE(car);
  NetworkedView* view = car->GetComponent<NetworkedView>();
  EXPECT_TRUE(view->IsMine());
  ASSERT_TRUE(StepUntil([&] { return bot.created.size() == 1; }));
  EXPECT_EQ(view->viewId, bot.created[0].viewId);
  EXPECT_EQ("NetCar", bot.created[0].resource);

  std::vector<std::pair<int, RpcArgs>> got;
  view->AddRpcHandler("SendDamage", [&](int sender, const RpcArgs& a) { got.push_back({sender, a}); });
  // The final 1 is the actor number of the game's client, the first to join. Floats and ints
  // travel as two arrays, in that order, and arrive as a.floats and a.ints.
  bot.client.Rpc(view->viewId, "SendDamage", net::RpcTarget::Player,
                 {net::Value(net::Value::Array{net::Value(12.5f)}), net::Value(net::Value::Array{net::Value(2)})}, 1);
  ASSERT_TRUE(StepUntil([&] { return !got.empty(); }));
  EXPECT_EQ(bot.client.LocalActorNumber(), got[0].first);
  EXPECT_FLOAT_EQ(12.5f, got[0].second.floats.at(0));
  EXPECT_EQ(2, got[0].second.ints.at(0));

  // Arguments of another shape are dropped with a log line.
  bot.client.Rpc(view->viewId, "SendDamage", net::RpcTarget::Others, {net::Value("x")});
  StepFor(0.2);
  // Still only the first call: the malformed one never reached the handler.
  EXPECT_EQ(1u, got.size());
  EXPECT_TRUE(log.Contains("[NetworkedView] malformed arguments"));

  RoomClientChannel::Destroy(view);
  ASSERT_TRUE(StepUntil([&] { return bot.destroyed.size() == 1; }));
}

TEST_F(RoomClientChannelTest, AnotherPlayersCarAppearsHereAndGoesWhenItsOwnerLeaves) {
  GameInRoom("me", "R");
  ObjectBot& bot = Watcher();
  int id = bot.client.Instantiate("NetCar", {0, 0, 5}, {0, 0, 0, 1}, false);
  ASSERT_TRUE(StepUntil([&] { return RoomClientChannel::Find(id) != nullptr; }));
  NetworkedView* remote = RoomClientChannel::Find(id);
  EXPECT_FALSE(remote->IsMine());
  EXPECT_EQ(bot.client.LocalActorNumber(), remote->ownerActorNumber);

  // The car's health request goes out as a room event and comes back to every view's listeners.
  std::vector<std::pair<int, int>> heard;
  NetworkedView::roomEvents().Add([&](int sender, int code) { heard.push_back({sender, code}); });
  bot.client.RaiseEvent(static_cast<uint8_t>(OnlineEventCode::CarHealthRequest), net::Value(), net::ReceiverGroup::Others);
  ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }));
  // 8 is the numeric value of CarHealthRequest, and the sender is the bot's actor number.
  EXPECT_EQ((std::pair<int, int>{bot.client.LocalActorNumber(), 8}), heard[0]);
  NetworkedView::RaiseRoomEvent(8);
  ASSERT_TRUE(StepUntil([&] { return bot.Got(8); }));

  // The bot never destroys its car, so the car's removal here follows from the departure alone.
  bot.client.LeaveRoom();
  ASSERT_TRUE(StepUntil([&] { return RoomClientChannel::Find(id) == nullptr; }));
}

}  // namespace
}  // namespace online::test
