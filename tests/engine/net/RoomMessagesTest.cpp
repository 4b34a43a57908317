// Events, remote calls, networked objects, car state and paused dispatch.
#include "tests/engine/net/NetHarness.h"

namespace engine::net::test {
namespace {

class RoomMessagesTest : public NetTest {
 protected:
  // ann (1, master), bob (2), cid (3) in one room.
  void Three() {
    // Each join is finished before the next begins, because the tests count on ann, bob and cid
    // being actors 1, 2 and 3.
    a_ = &InRoom("ann", "R");
    b_ = &Lobby("bob");
    b_->client.JoinRoom("R");
    ASSERT_TRUE(PumpUntil([&] { return b_->client.InRoom(); }));
    c_ = &Lobby("cid");
    c_->client.JoinRoom("R");
    // Also waits until ann and bob have heard of cid, so that a test does not start with that news
    // still on its way.
    ASSERT_TRUE(PumpUntil([&] { return c_->client.InRoom() && a_->rec.Saw("Entered cid") && b_->rec.Saw("Entered cid"); }));
  }
  // These point at clients owned by the fixture and are null until Three() has run.
  TestClient *a_ = nullptr, *b_ = nullptr, *c_ = nullptr;
};

// bob raises the events because he is not the master, which gives the three groups three different
// sets of receivers. Each case uses a code of its own, 21 to 23, so a late event from one case
// cannot be counted in the next.
TEST_F(RoomMessagesTest, EventsReachTheirReceiverGroupStampedWithTheSender) {
  Three();
  struct Case {
    ReceiverGroup group;
    bool toA, toB, toC;
  };
  const Case cases[] = {
      {ReceiverGroup::Others, true, false, true},
      {ReceiverGroup::All, true, true, true},
      {ReceiverGroup::MasterClient, true, false, false},
  };
  uint8_t code = 20;
  for (auto& c : cases) {
    ++code;
    b_->client.RaiseEvent(code, Value(Value::Array{Value(true), Value("bob")}), c.group);
    // A fixed wait, since the test also has to show who does not receive the event.
    PumpFor(0.15);
    for (auto [who, want] : {std::pair{a_, c.toA}, std::pair{b_, c.toB}, std::pair{c_, c.toC}}) {
      bool got = false;
      for (auto& e : who->rec.events) {
        if (e.code != code) continue;
        got = true;
        EXPECT_EQ(2, e.sender);
        EXPECT_EQ("bob", e.payload[1].AsString());
        EXPECT_TRUE(e.payload[0].AsBool());
      }
      EXPECT_EQ(want, got) << "group " << static_cast<int>(c.group) << " to " << who->client.NickName();
    }
  }
}

// 30 and 31 are raised with caching on and 32 with it off, so the first late joiner gets two
// events in the order they were raised. Once bob has left, his 31 is no longer replayed and the
// next joiner gets only ann's 30.
TEST_F(RoomMessagesTest, CachedEventsReplayToJoinersUntilTheirSenderLeaves) {
  TestClient& a = InRoom("ann", "R");
  TestClient& b = Lobby("bob");
  b.client.JoinRoom("R");
  ASSERT_TRUE(PumpUntil([&] { return b.client.InRoom(); }));
  a.client.RaiseEvent(30, Value(1), ReceiverGroup::Others, true);
  b.client.RaiseEvent(31, Value(2), ReceiverGroup::Others, true);
  a.client.RaiseEvent(32, Value(3), ReceiverGroup::Others, false);
  PumpFor(0.15);

  TestClient& late = Lobby("late");
  late.client.JoinRoom("R");
  ASSERT_TRUE(PumpUntil([&] { return late.rec.events.size() >= 2; }));
  // Gives an unwanted third event time to turn up before the exact count is checked.
  PumpFor(0.1);
  ASSERT_EQ(2u, late.rec.events.size());
  EXPECT_EQ(30, late.rec.events[0].code);
  EXPECT_EQ(31, late.rec.events[1].code);
  EXPECT_EQ(2, late.rec.events[1].sender);

  b.client.LeaveRoom();
  // bob's departure has to reach the server before the next join, or his cached event could still
  // be replayed.
  PumpFor(0.15);
  TestClient& later = Lobby("later");
  later.client.JoinRoom("R");
  ASSERT_TRUE(PumpUntil([&] { return !later.rec.events.empty(); }));
  PumpFor(0.1);
  ASSERT_EQ(1u, later.rec.events.size());
  EXPECT_EQ(30, later.rec.events[0].code);
}

// bob sends one call to All, one to actor 3 and one to the master. ann therefore ends with the
// first and the last, cid with the first and the second, and bob with only the one that ran
// locally.
TEST_F(RoomMessagesTest, RemoteCallsRunForTheirTargetAndAllRunsAtOnceHere) {
  Three();
  int view = b_->client.Instantiate("Car", {0, 0, 0}, {0, 0, 0, 1}, false);
  ASSERT_TRUE(PumpUntil([&] { return a_->rec.created.size() == 1 && c_->rec.created.size() == 1; }));

  b_->client.Rpc(view, "UpdateHealthForClients", RpcTarget::All, {Value(42.5f)});
  ASSERT_EQ(1u, b_->rec.rpcs.size()) << "All runs on the sender before any service";
  EXPECT_EQ(2, b_->rec.rpcs[0].sender);
  b_->client.Rpc(view, "SendDamage", RpcTarget::Player, {Value(3.f), Value(2)}, 3);
  b_->client.Rpc(view, "RequestUpdateStatus", RpcTarget::MasterClient, {Value(2)});
  ASSERT_TRUE(PumpUntil([&] { return a_->rec.rpcs.size() == 2 && c_->rec.rpcs.size() == 2; }));
  // Leaves time for an echo of the All call to come back to bob, which the last check would count
  // as a second run.
  PumpFor(0.1);
  EXPECT_EQ("UpdateHealthForClients", a_->rec.rpcs[0].method);
  EXPECT_FLOAT_EQ(42.5f, static_cast<float>(a_->rec.rpcs[0].args[0].AsFloat()));
  EXPECT_EQ("RequestUpdateStatus", a_->rec.rpcs[1].method);
  EXPECT_EQ("SendDamage", c_->rec.rpcs[1].method);
  EXPECT_EQ(2, c_->rec.rpcs[1].sender);
  EXPECT_EQ(1u, b_->rec.rpcs.size());
}

// The car belongs to bob as actor 2, while the room object has owner 0 and is controlled by
// whoever is master. When ann and bob leave, the car is destroyed, and the coins stay and come
// under the control of the last player.
TEST_F(RoomMessagesTest, ObjectsAreShownToJoinersAndGoWithTheirOwner) {
  TestClient& a = InRoom("ann", "R");
  TestClient& b = Lobby("bob");
  b.client.JoinRoom("R");
  ASSERT_TRUE(PumpUntil([&] { return b.client.InRoom(); }));
  int car = b.client.Instantiate("Car", {1, 2, 3}, {0, 0, 0, 1}, false);
  int coins = a.client.Instantiate("MultiplayerCoinManager", {0, 0, 0}, {0, 0, 0, 1}, true);
  // The checks below rely on a client not recording its own Instantiate: ann's first entry is
  // bob's car, and bob's first entry is ann's room object.
  ASSERT_TRUE(PumpUntil([&] { return a.rec.created.size() == 1 && b.rec.created.size() == 1; }));
  EXPECT_EQ(2, a.rec.created[0].owner);
  EXPECT_FLOAT_EQ(2.f, a.rec.created[0].position[1]);
  EXPECT_EQ(0, b.rec.created[0].owner) << "a room object belongs to the room";
  EXPECT_EQ(1, b.client.ControllerOf(coins));

  TestClient& late = Lobby("late");
  late.client.JoinRoom("R");
  ASSERT_TRUE(PumpUntil([&] { return late.rec.created.size() == 2; }));

  a.client.LeaveRoom();  // the master goes: its room object stays for the next master
  b.client.LeaveRoom();  // bob goes: his car goes with him
  ASSERT_TRUE(PumpUntil([&] { return !late.rec.destroyed.empty() && late.client.IsMasterClient(); }));
  PumpFor(0.1);
  // Comparing the whole list shows that nothing but the car was destroyed, although the creators
  // of both objects have left.
  EXPECT_EQ((std::vector<int>{car}), late.rec.destroyed);
  EXPECT_EQ(0, late.client.OwnerOf(coins));
  EXPECT_EQ(late.client.LocalActorNumber(), late.client.ControllerOf(coins));
}

// bob controls the car, so his state reaches ann and cid but does not come back to him. cid sends
// a state for the same car, and ann must still end up with one state, the one from actor 2.
TEST_F(RoomMessagesTest, CarStateIsRelayedOnlyFromItsController) {
  Three();
  int car = b_->client.Instantiate("Car", {0, 0, 0}, {0, 0, 0, 1}, false);
  ASSERT_TRUE(PumpUntil([&] { return a_->rec.created.size() == 1; }));
  b_->client.SendState(car, Bytes{1, 2, 3});
  c_->client.SendState(car, Bytes{9, 9, 9});  // not cid's car
  ASSERT_TRUE(PumpUntil([&] { return !a_->rec.states.empty() && !c_->rec.states.empty(); }));
  PumpFor(0.1);
  ASSERT_EQ(1u, a_->rec.states.size());
  EXPECT_EQ(2, a_->rec.states[0].first);
  EXPECT_EQ((Bytes{1, 2, 3}), a_->rec.states[0].second);
  EXPECT_TRUE(b_->rec.states.empty());
}

// Ids are handed out in blocks of kViewIdsPerActor, so dividing an id by that size gives the
// creator's actor number, 3 for cid. The id that Instantiate returns at once is the same one the
// others are told.
TEST_F(RoomMessagesTest, ViewIdsComeFromTheCreatorsRangeAndRoomObjectsFromTheMaster) {
  Three();
  int mine = c_->client.Instantiate("Car", {0, 0, 0}, {0, 0, 0, 1}, false);
  ASSERT_TRUE(PumpUntil([&] { return a_->rec.created.size() == 1; }));
  EXPECT_EQ(mine, a_->rec.created[0].viewId);
  EXPECT_EQ(3, mine / kViewIdsPerActor);
  // A non-master may not create room objects.
  c_->client.Instantiate("MultiplayerKillStatusManager", {0, 0, 0}, {0, 0, 0, 1}, true);
  // A refused request gives ann nothing to wait for, so the unchanged count is checked after a
  // fixed delay.
  PumpFor(0.2);
  EXPECT_EQ(1u, a_->rec.created.size());
}

// While dispatch is paused, ann's client is still serviced by the pump, but neither her recorder
// nor her view of the room changes: cid has left, yet she still counts 3 players. After resuming,
// a single Service call has to deliver the whole backlog.
TEST_F(RoomMessagesTest, PausedDispatchHoldsMessagesAndDeliversThemInOrder) {
  Three();
  a_->client.SetMessageQueueRunning(false);
  // The codes 40 to 44 follow the order of raising, so the loop at the end notices any that were
  // swapped.
  for (int i = 0; i < 5; ++i) b_->client.RaiseEvent(static_cast<uint8_t>(40 + i), Value(i), ReceiverGroup::Others);
  c_->client.LeaveRoom();
  PumpFor(0.3);
  EXPECT_TRUE(a_->rec.events.empty());
  EXPECT_FALSE(a_->rec.Saw("Left cid"));
  EXPECT_EQ(3, a_->client.CurrentRoom()->PlayerCount()) << "the room as last dispatched";

  a_->client.SetMessageQueueRunning(true);
  a_->client.Service();
  ASSERT_EQ(5u, a_->rec.events.size());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(40 + i, a_->rec.events[i].code);
  EXPECT_TRUE(a_->rec.Saw("Left cid"));
}

}  // namespace
}  // namespace engine::net::test
