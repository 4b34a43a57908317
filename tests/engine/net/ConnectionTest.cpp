// Disconnect causes, reconnect and rejoin, and what hostile or broken peers can do.
#include <random>

#include "tests/engine/net/NetHarness.h"
#include "tests/engine/net/RawPeer.h"

namespace engine::net::test {
namespace {

// Connection tests that run client and server in one process; nothing moves unless the clients are
// serviced, which the tests use to imitate a silent line.
class ConnectionTest : public NetTest {
 protected:
  // Shortens the timeouts to between 300 and 600 ms, so that a dropped client is noticed within a
  // short test.
  ClientSettings QuickSettings() const {
    ClientSettings s = Settings();
    s.timeoutMinMs = 300;
    s.timeoutMaxMs = 600;
    s.pingIntervalMs = 100;
    return s;
  }
};

TEST_F(ConnectionTest, OwnDisconnectIsTellingApartFromTheServerGoing) {
  TestClient& a = Lobby("ann");
  // The client's own request must be reported as such, unlike the server stop below, which also
  // has to clear the current room.
  a.client.Disconnect();
  ASSERT_TRUE(PumpUntil([&] { return a.rec.Saw("Disconnected"); }));
  EXPECT_EQ(DisconnectCause::DisconnectByClientLogic, a.rec.cause);
  EXPECT_FALSE(a.client.IsConnected());

  TestClient& b = InRoom("bob", "R");
  server_->Stop();
  ASSERT_TRUE(PumpUntil([&] { return b.rec.Saw("Disconnected"); }));
  EXPECT_EQ(DisconnectCause::DisconnectByServerLogic, b.rec.cause);
  EXPECT_EQ(nullptr, b.client.CurrentRoom());
}

TEST_F(ConnectionTest, NoServerGivesAnExceptionOnConnect) {
  ClientSettings s = Settings();
  server_->Stop();
  // Nothing answers after the stop, so the attempt ends at this limit. The client never counts as
  // connected, which is why the cause differs from that of a lost connection.
  s.connectTimeoutMs = 300;
  TestClient& a = NewClient();
  a.client.ConnectUsingSettings(s, "ann");
  ASSERT_TRUE(PumpUntil([&] { return a.rec.Saw("Disconnected"); }));
  EXPECT_EQ(DisconnectCause::ExceptionOnConnect, a.rec.cause);
  EXPECT_FALSE(a.rec.Saw("Connected"));
}

TEST_F(ConnectionTest, ADroppedClientReconnectsAndRejoinsAsTheSameActor) {
  TestClient& host = InRoom("host", "R");
  TestClient& b = NewClient();
  b.client.ConnectUsingSettings(QuickSettings(), "bob");
  ASSERT_TRUE(PumpUntil([&] { return b.rec.Saw("ConnectedToMaster"); }));
  b.client.JoinRoom("R");
  ASSERT_TRUE(PumpUntil([&] { return b.client.InRoom() && host.rec.Saw("Entered bob"); }));
  // Kept to prove later that the rejoin gives back the same place in the room and not a new one.
  int actor = b.client.LocalActorNumber();

  // The line goes quiet: bob's client is not serviced while the server gives up on him.
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
  while (std::chrono::steady_clock::now() < end) host.client.Service(5);
  // The silence of 1500 ms is longer than the 600 ms maximum timeout, so the server has given bob
  // up. His client learns of it only now that it is serviced again.
  ASSERT_TRUE(PumpUntil([&] { return host.rec.Saw("Left bob") && b.rec.Saw("Disconnected"); }, 15));
  EXPECT_EQ(DisconnectCause::ServerTimeout, b.rec.cause);

  // The same user name is needed, as that is how the server can tell who is returning.
  b.client.ConnectUsingSettings(QuickSettings(), "bob");
  ASSERT_TRUE(PumpUntil([&] { return b.client.IsConnectedAndReady(); }));
  b.client.RejoinRoom("R");
  ASSERT_TRUE(PumpUntil([&] { return b.client.InRoom(); }));
  EXPECT_EQ(actor, b.client.LocalActorNumber());
  // Looks at the last call and not at Saw, because "Entered bob" was already recorded at the first
  // join and would match at once.
  EXPECT_TRUE(PumpUntil([&] { return host.rec.calls.back() == "Entered bob"; }));
}

TEST_F(ConnectionTest, RejoiningARoomThatIsGoneFailsWithTheMissingRoomCode) {
  TestClient& a = NewClient();
  a.client.ConnectUsingSettings(Settings(), "ann");
  ASSERT_TRUE(PumpUntil([&] { return a.client.IsConnectedAndReady(); }));
  a.client.RejoinRoom("Gone");
  ASSERT_TRUE(PumpUntil([&] { return a.rec.Saw("JoinRoomFailed"); }));
  // The failure arrives as a callback with a code while the client stays connected, so the caller
  // can tell a vanished room from other refusals.
  EXPECT_EQ(ErrorCode::GameDoesNotExist, a.rec.failCode);
}

TEST_F(ConnectionTest, AnotherPlayersObjectsCannotBeForged) {
  TestClient& a = InRoom("ann", "R");
  RawPeer raw(server_->port());
  ASSERT_TRUE(raw.connected());
  raw.Hello("mallory");
  // The number after the operation is the count of fields that follow: one string here, five
  // values for Instantiate below.
  raw.Send(Writer(Op::Join, 1).Str("R").Take());
  raw.Pump(0.1);
  ASSERT_TRUE(PumpUntil([&] { return a.rec.Saw("Entered mallory"); }));
  // Taken after the valid hello and join, so the difference at the end counts only the refused
  // messages.
  uint64_t dropped = server_->stats().dropped;
  std::array<float, 3> p{0, 0, 0};
  std::array<float, 4> q{0, 0, 0, 1};
  // In ann's id range, and a room object from a non-master.
  raw.Send(Writer(Op::Instantiate, 5).Int(1 * kViewIdsPerActor + 1).Str("Car").Bool(false).Floats(p.data(), 3).Floats(q.data(), 4).Take(), kMessageChannel);
  // The id lies in the sender's own range as actor 2, so the room-object flag alone is the reason
  // for refusal.
  raw.Send(Writer(Op::Instantiate, 5).Int(2 * kViewIdsPerActor + 1).Str("Car").Bool(true).Floats(p.data(), 3).Floats(q.data(), 4).Take(), kMessageChannel);
  // A kick-like write of the room and a hand-over, neither from the master.
  raw.Send(Writer(Op::SetMaster, 1).Int(2).Take());
  raw.Send(Writer(Op::SetRoom, 3).Nil().Int(2).Bool(false).Take());
  // Car state on the reliable channel.
  raw.Send(Writer(Op::State, 2).Int(1).Bin(Bytes{1}).Take());
  raw.Pump(0.2);
  PumpFor(0.1);
  EXPECT_TRUE(a.rec.created.empty());
  EXPECT_TRUE(a.client.IsMasterClient());
  EXPECT_TRUE(a.client.CurrentRoom()->isOpen);
  // Two instantiations, the hand-over, the room write and the state message make five, each
  // dropped once.
  EXPECT_EQ(dropped + 5, server_->stats().dropped);
}

TEST_F(ConnectionTest, AFuzzedPacketStreamLeavesTheServerUp) {
  RawPeer raw(server_->port());
  ASSERT_TRUE(raw.connected());
  // The fixed seed gives the same packet sequence on each run, so a failure can be repeated.
  std::mt19937 rng(12345);
  auto randomBytes = [&](size_t n) {
    Bytes b(n);
    for (auto& x : b) x = static_cast<uint8_t>(rng());
    return b;
  };
  // Valid messages, each then cut, bit-flipped or extended.
  std::vector<Bytes> seeds = {
      Writer(Op::Hello, 3).Str("fuzz").Str("1").Str("u").Take(),
      Writer(Op::CreateOrJoin, 6).Str("F").Bool(true).Bool(true).Int(4).Props(Properties{{"m", "x"}}).Strs({"m"}).Take(),
      Writer(Op::RaiseEvent, 4).Int(5).Int(0).Bool(true).Val(Value(Value::Array{Value("a"), Value("b")})).Take(),
      Writer(Op::Rpc, 5).Int(100001).Str("M").Int(0).Int(0).Val(Value(Value::Array{Value(1.f)})).Take(),
      Writer(Op::SetRoom, 3).Props(Properties{{"s", "t"}}).Int(3).Bool(false).Take(),
  };
  // Two intact messages first bring the peer past the greeting and into a room, so the damaged
  // ones that follow reach the handlers behind those steps.
  raw.Send(seeds[0]);
  raw.Send(seeds[1]);
  constexpr int kPackets = 3000;
  for (int i = 0; i < kPackets; ++i) {
    Bytes b;
    switch (i % 4) {
      case 0: b = randomBytes(1 + rng() % 64); break;
      // The new size is below the old one and may be zero; the check after the switch fills in a
      // byte in that case.
      case 1: b = seeds[rng() % seeds.size()]; b.resize(rng() % b.size()); break;
      case 2:
        b = seeds[rng() % seeds.size()];
        // Flips exactly one bit of one byte, which leaves most of the message well formed.
        b[rng() % b.size()] ^= static_cast<uint8_t>(1u << (rng() % 8));
        break;
      // Adds one to eight copies of a single random byte behind a complete message.
      case 3: b = seeds[rng() % seeds.size()]; b.insert(b.end(), 1 + rng() % 8, static_cast<uint8_t>(rng())); break;
    }
    if (b.empty()) b.push_back(0xc1);  // never-used byte
    raw.Send(b, static_cast<uint8_t>(rng() % kChannelCount), (rng() & 1) != 0);
    // Servicing the peer now and then sends the queued packets in portions over the run.
    if (i % 200 == 0) raw.Pump(0.01);
  }
  raw.Send(randomBytes(limits::kPacket + 100));  // oversized
  raw.Pump(0.5);
  EXPECT_GT(server_->stats().dropped, 0u);

  // The server still serves an honest client from start to room.
  TestClient& a = InRoom("ann", "After fuzz");
  EXPECT_TRUE(a.client.InRoom());
  // Actor number 1 shows that the room is new and that nothing from the fuzzed session remains in
  // it.
  EXPECT_EQ(1, a.client.LocalActorNumber());
}

TEST_F(ConnectionTest, APeerThatKeepsSendingGarbageIsDisconnected) {
  RawPeer raw(server_->port());
  ASSERT_TRUE(raw.connected());
  // The loop ends as soon as the server hangs up; 200 packets are the upper limit, not the
  // expected number.
  for (int i = 0; i < 200 && !raw.disconnected; ++i) {
    raw.Send(Bytes{0xc1, 0xc1});
    raw.Pump(0.002);
  }
  // Leaves time for a disconnect that is still on its way to arrive before the check.
  raw.Pump(0.5);
  EXPECT_TRUE(raw.disconnected);
}

}  // namespace
}  // namespace engine::net::test
