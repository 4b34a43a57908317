// Lobby, rooms, properties and the master client, on a loopback server.
#include "tests/engine/net/NetHarness.h"

namespace engine::net::test {
namespace {

class RoomsTest : public NetTest {};

TEST_F(RoomsTest, ConnectsThenJoinsTheLobbyWithAnEmptyList) {
  TestClient& a = Lobby("ann");
  // The whole list is compared, so the order counts too: the lobby sends its listing after the
  // join even when there are no rooms.
  EXPECT_EQ((std::vector<std::string>{"Connected", "ConnectedToMaster", "JoinedLobby", "RoomList"}), a.rec.calls);
  EXPECT_TRUE(a.rec.rooms.empty());
  EXPECT_EQ("ann", a.client.NickName());
}

// The watcher stays in the lobby while the room appears, gains a player and empties. Each change
// adds an entry to its recorder, so back() holds the latest state, and the end of the room arrives
// as an entry with removedFromList set.
TEST_F(RoomsTest, TheLobbySeesRoomsComeChangeAndGoAsDeltas) {
  TestClient& watcher = Lobby("watcher");
  TestClient& host = InRoom("host", "Derby 1");
  ASSERT_TRUE(PumpUntil([&] { return !watcher.rec.rooms.empty(); }));
  RoomInfo listed = watcher.rec.rooms.back();
  EXPECT_EQ("Derby 1", listed.name);
  EXPECT_EQ(1, listed.playerCount);
  EXPECT_EQ(4, listed.maxPlayers);
  EXPECT_EQ(Properties({{"m", "Map1"}, {"t", "d"}}), listed.customProperties);

  TestClient& guest = Lobby("guest");
  ASSERT_EQ(1u, guest.rec.rooms.size()) << "a joiner of the lobby gets the whole list";
  guest.client.JoinRoom("Derby 1");
  ASSERT_TRUE(PumpUntil([&] { return watcher.rec.rooms.back().playerCount == 2; }));

  host.client.LeaveRoom();
  guest.client.LeaveRoom();
  ASSERT_TRUE(PumpUntil([&] { return watcher.rec.rooms.back().removedFromList; }));
  EXPECT_EQ("Derby 1", watcher.rec.rooms.back().name);
}

// The room has three properties, of which only m and v are named for the lobby. The watcher must
// see those two, while the host, inside the room, sees secret as well.
TEST_F(RoomsTest, OnlyLobbyListedKeysReachTheLobby) {
  TestClient& watcher = Lobby("watcher");
  TestClient& host = Lobby("host");
  RoomOptions o;
  o.customRoomProperties = {{"v", "1.4"}, {"secret", "x"}, {"m", "Map"}};
  o.customRoomPropertiesForLobby = {"m", "v"};
  host.client.JoinOrCreateRoom("R", o);
  ASSERT_TRUE(PumpUntil([&] { return !watcher.rec.rooms.empty(); }));
  EXPECT_EQ(Properties({{"v", "1.4"}, {"m", "Map"}}), watcher.rec.rooms.back().customProperties);
  EXPECT_EQ(Properties({{"v", "1.4"}, {"secret", "x"}, {"m", "Map"}}), host.client.CurrentRoom()->customProperties);
}

// Numbers follow the order of joining, starting at 1, and the first player is the master. The
// checks by index also need the player list to be in that order.
TEST_F(RoomsTest, JoinersGetRisingActorsAndSeeEachOther) {
  TestClient& a = InRoom("ann", "R");
  TestClient& b = Lobby("bob");
  b.client.JoinRoom("R");
  ASSERT_TRUE(PumpUntil([&] { return b.client.InRoom() && a.rec.Saw("Entered bob"); }));
  EXPECT_EQ(1, a.client.LocalActorNumber());
  EXPECT_EQ(2, b.client.LocalActorNumber());
  EXPECT_TRUE(a.client.IsMasterClient());
  EXPECT_FALSE(b.client.IsMasterClient());
  // Stops the test on a wrong count, because the next lines index both players.
  ASSERT_EQ(2, b.client.CurrentRoom()->PlayerCount());
  EXPECT_EQ((Player{1, "ann"}), b.client.CurrentRoom()->players[0]);
  EXPECT_EQ((Player{2, "bob"}), b.client.CurrentRoom()->players[1]);
}

// The room exists already, so bob's options have no effect: he finds the limit of 4 and the Map1
// it was created with, not his own 8 and Other.
TEST_F(RoomsTest, JoinOrCreateOfAnExistingRoomJoinsItWithItsOwnOptions) {
  TestClient& a = InRoom("ann", "R", 4);
  TestClient& b = Lobby("bob");
  RoomOptions other;
  other.maxPlayers = 8;
  other.customRoomProperties = {{"m", "Other"}};
  b.client.JoinOrCreateRoom("R", other);
  ASSERT_TRUE(PumpUntil([&] { return b.client.InRoom(); }));
  EXPECT_EQ(4, b.client.CurrentRoom()->maxPlayers);
  EXPECT_EQ("Map1", b.client.CurrentRoom()->customProperties.Get("m"));
  (void)a;
}

// One row of the failure table. prepare is run on the client that made the room "Closed",
// whichever room the row tries to join, and does nothing where no change is needed.
struct JoinFailure {
  const char* name;
  std::function<void(RoomClient& host)> prepare;
  std::string room;
  short code;
};

TEST_F(RoomsTest, JoinFailuresCarryTheirCodes) {
  const JoinFailure cases[] = {
      {"missing room", [](RoomClient&) {}, "Nowhere", ErrorCode::GameDoesNotExist},
      {"full room", [](RoomClient&) {}, "Small", ErrorCode::GameFull},
      {"closed room", [](RoomClient& host) { host.SetRoom(std::nullopt, std::nullopt, false); }, "Closed",
       ErrorCode::GameClosed},
  };
  // This room is full from the start, as its limit is one and its creator is inside.
  TestClient& small = InRoom("small", "Small", 1);
  TestClient& closed = InRoom("closer", "Closed", 4);
  for (auto& c : cases) {
    c.prepare(closed.client);
    // Gives the server time to apply the change before the join is tried.
    PumpFor(0.05);
    // A new client for each row, so a failure recorded for an earlier row cannot satisfy this
    // wait.
    TestClient& j = Lobby(std::string("j") + c.name);
    j.client.JoinRoom(c.room);
    ASSERT_TRUE(PumpUntil([&] { return j.rec.Saw("JoinRoomFailed"); })) << c.name;
    EXPECT_EQ(c.code, j.rec.failCode) << c.name;
    EXPECT_FALSE(j.client.InRoom()) << c.name;
    // A failed join leaves the client free to try again.
    j.client.JoinOrCreateRoom(std::string("own ") + c.name, RoomOptions{});
    EXPECT_TRUE(PumpUntil([&] { return j.client.InRoom(); })) << c.name;
  }
  (void)small;
}

// The results are exactly as long as the limits, which shows that control characters are dropped
// before the text is cut. Cutting first would leave each name shorter by the characters removed
// afterwards.
TEST_F(RoomsTest, NicknamesAndRoomNamesAreCleanedAndCapped) {
  TestClient& a = Lobby(std::string("bad\x01name\n") + std::string(100, 'x'));
  a.client.JoinOrCreateRoom(std::string("room\x07") + std::string(100, 'r'), RoomOptions{});
  ASSERT_TRUE(PumpUntil([&] { return a.client.InRoom(); }));
  const Room* room = a.client.CurrentRoom();
  EXPECT_EQ(limits::kRoomName, room->name.size());
  EXPECT_EQ(0u, room->name.find("roomrrr"));
  EXPECT_EQ(limits::kNickname, room->players[0].nickName.size());
  EXPECT_EQ(0u, room->players[0].nickName.find("badnamexx"));
}

// Three writes are tried. bob's is refused because he is not the master, ann's limit of 1 is
// refused because two players are inside, and her limit of 2 is accepted because it equals the
// number present.
TEST_F(RoomsTest, OnlyTheMasterWritesTheRoomAndWithinBounds) {
  TestClient& a = InRoom("ann", "R");
  TestClient& b = Lobby("bob");
  b.client.JoinRoom("R");
  ASSERT_TRUE(PumpUntil([&] { return b.client.InRoom(); }));
  // Taken just before the forged write, so that the later comparison ignores drops counted
  // earlier.
  uint64_t droppedBefore = server_->stats().dropped;

  b.client.SetRoom(Properties{{"s", "t"}}, 2, false);  // forged: bob is not the master
  PumpFor(0.2);
  EXPECT_EQ("Map1", a.client.CurrentRoom()->customProperties.Get("m"));
  EXPECT_EQ(4, a.client.CurrentRoom()->maxPlayers);
  EXPECT_GT(server_->stats().dropped, droppedBefore);

  a.client.SetRoom(Properties{{"m", "Map1"}, {"s", "t"}}, 1);  // below the two players present
  PumpFor(0.2);
  EXPECT_EQ(4, b.client.CurrentRoom()->maxPlayers);

  a.client.SetRoom(Properties{{"m", "Map1"}, {"s", "t"}}, 2, false);
  // One Properties callback is enough to wait for: the new limit and the closed state must be
  // visible along with the properties by then.
  ASSERT_TRUE(PumpUntil([&] { return b.rec.Saw("Properties"); }));
  EXPECT_EQ("t", b.client.CurrentRoom()->customProperties.Get("s"));
  EXPECT_EQ(2, b.client.CurrentRoom()->maxPlayers);
  EXPECT_FALSE(b.client.CurrentRoom()->isOpen);
}

// With actor 1 gone, 2 and 3 remain and the role goes to 2, which is bob. Both of them have to
// report the switch, recorded as "Master 2".
TEST_F(RoomsTest, TheMastersDepartureHandsTheRoomToTheLowestActor) {
  TestClient& a = InRoom("ann", "R");
  TestClient& b = Lobby("bob");
  b.client.JoinRoom("R");
  ASSERT_TRUE(PumpUntil([&] { return b.client.InRoom(); }));
  TestClient& c = Lobby("cid");
  c.client.JoinRoom("R");
  ASSERT_TRUE(PumpUntil([&] { return c.client.InRoom(); }));

  a.client.LeaveRoom();
  ASSERT_TRUE(PumpUntil([&] { return c.rec.Saw("Master 2") && b.rec.Saw("Master 2"); }));
  EXPECT_TRUE(b.client.IsMasterClient());
  EXPECT_FALSE(c.client.IsMasterClient());
  EXPECT_TRUE(a.rec.Saw("LeftRoom"));
}

// Both clients send the same request, to make actor 2 the master. From bob it changes nothing, and
// from ann it takes effect, so what counts is who asks.
TEST_F(RoomsTest, OnlyTheMasterHandsTheRoleOn) {
  TestClient& a = InRoom("ann", "R");
  TestClient& b = Lobby("bob");
  b.client.JoinRoom("R");
  ASSERT_TRUE(PumpUntil([&] { return b.client.InRoom(); }));

  b.client.SetMasterClient(2);  // forged
  PumpFor(0.2);
  EXPECT_TRUE(a.client.IsMasterClient());

  a.client.SetMasterClient(2);
  ASSERT_TRUE(PumpUntil([&] { return b.client.IsMasterClient() && !a.client.IsMasterClient(); }));
}

}  // namespace
}  // namespace engine::net::test
