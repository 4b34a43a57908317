/*
 * Checks that the party controller exists only in multiplayer mode, keeps one loaded flag per
 * player in the room, and fires StartGame when the last flag is set. Bots report through
 * SceneLoaded events sent over the loopback server, and this device reports through
 * NotifySceneLoaded. Events arrive only while frames are stepped, so the tests wait with StepUntil
 * before they read the table.
 */
#include "game/multiplayer/MultiplayerPartyController.h"

#include "engine/core/GameObject.h"
#include "game/multiplayer/MultiplayerExtensions.h"
#include "game/appflow/online/OnlineEventCode.h"
#include "tests/game/multiplayer/OnlineFixture.h"

namespace online::test {
namespace {

using MPC = MultiplayerPartyController;
constexpr uint8_t kLoaded = static_cast<uint8_t>(OnlineEventCode::SceneLoaded);

class PartyControllerTest : public OnlineTest {
 protected:
  // Going back to single player drops the controller before the engine is torn down; the online
  // kind is static and needs its own reset.
  void TearDown() override {
    MPC::SetMode(MPC::GameMode::SinglePlayer);
    MPC::ModeInMultiplayer = MPC::MultiplayerMode::None;
    OnlineTest::TearDown();
  }
};

TEST_F(PartyControllerTest, TheModeSwitchMakesAndDropsOneController) {
  MPC::SetMode(MPC::GameMode::SinglePlayer);
  EXPECT_FALSE(MultiplayerExtensions::GetPartyController());
  MPC::SetMode(MPC::GameMode::Multiplayer);
  MPC* first = MPC::Instance();
  // Asking for the mode that is already on must keep the same controller, and with it the state it
  // holds.
  MPC::SetMode(MPC::GameMode::Multiplayer);
  EXPECT_EQ(first, MPC::Instance());
  EXPECT_EQ(MPC::MultiplayerMode::FreeRide, MPC::ModeInMultiplayer) << "an unset online mode becomes free ride";
  EXPECT_EQ(1u, engine::FindObjectsOfType<MPC>().size());
  MPC::SetMode(MPC::GameMode::SinglePlayer);
  Frames(1);
  EXPECT_TRUE(engine::FindObjectsOfType<MPC>().empty());
}

TEST_F(PartyControllerTest, StartGameComesOnceEveryPlayerHasLoaded) {
  GameInRoom("me", "R");
  Bot& b1 = NewBot("b1", "R");
  Bot& b2 = NewBot("b2", "R");
  MPC::SetMode(MPC::GameMode::Multiplayer);
  MPC* party = MPC::Instance();
  // One row each for this client, b1 and b2. This client joined first, so row 1 is b1.
  ASSERT_EQ(3u, party->statusPlayerLoaded.size());
  int started = 0;
  MPC::StartGame().Add([&] { ++started; });

  b1.client.RaiseEvent(kLoaded, engine::net::Value(b1.client.LocalActorNumber()), engine::net::ReceiverGroup::Others);
  party->NotifySceneLoaded();
  ASSERT_TRUE(StepUntil([&] { return b2.Got(kLoaded) && party->statusPlayerLoaded[1].second; }));
  // Two of the three have loaded; b2 is still missing.
  EXPECT_EQ(0, started);
  EXPECT_FALSE(party->CheckAllPlayersConnected());

  // A forged report: b1 claims b2 has loaded.
  b1.client.RaiseEvent(kLoaded, engine::net::Value(b2.client.LocalActorNumber()), engine::net::ReceiverGroup::Others);
  // No change is expected, so there is no condition to wait for; the fixed time gives the report a
  // chance to arrive. It names b2 but carries b1 as its sender, so it must only be logged.
  StepFor(0.2);
  EXPECT_EQ(0, started);
  EXPECT_TRUE(log.Contains("[MultiplayerPartyController]"));

  b2.client.RaiseEvent(kLoaded, engine::net::Value(b2.client.LocalActorNumber()), engine::net::ReceiverGroup::Others);
  ASSERT_TRUE(StepUntil([&] { return started == 1; }));
  EXPECT_TRUE(party->CheckAllPlayersConnected());
}

TEST_F(PartyControllerTest, APropertyChangeClearsTheLoadedFlags) {
  auto& me = GameInRoom("me", "R");
  Bot& b1 = NewBot("b1", "R");
  MPC::SetMode(MPC::GameMode::Multiplayer);
  MPC* party = MPC::Instance();
  b1.client.RaiseEvent(kLoaded, engine::net::Value(b1.client.LocalActorNumber()), engine::net::ReceiverGroup::Others);
  ASSERT_TRUE(StepUntil([&] { return party->statusPlayerLoaded[1].second; }));
  me.SetRoom(engine::net::Properties{{"s", "t"}});
  ASSERT_TRUE(StepUntil([&] { return !party->statusPlayerLoaded[1].second; }));
  // Only the flag is cleared; both players keep their rows.
  EXPECT_EQ(2u, party->statusPlayerLoaded.size());
}

TEST_F(PartyControllerTest, PlayersEnteringAndLeavingChangeTheTable) {
  GameInRoom("me", "R");
  MPC::SetMode(MPC::GameMode::Multiplayer);
  MPC* party = MPC::Instance();
  // The bot enters after the controller was made, so its row has to come from the entering itself
  // and not from the initial fill.
  Bot& b1 = NewBot("b1", "R");
  ASSERT_TRUE(StepUntil([&] { return party->statusPlayerLoaded.size() == 2; }));
  b1.client.LeaveRoom();
  ASSERT_TRUE(StepUntil([&] { return party->statusPlayerLoaded.size() == 1; }));
  // Everyone left is loaded once this device is: a lone player starts at once.
  int started = 0;
  MPC::StartGame().Add([&] { ++started; });
  party->NotifySceneLoaded();
  // Checked without another frame: with no one else to wait for, StartGame fires inside
  // NotifySceneLoaded.
  EXPECT_EQ(1, started);
}

}  // namespace
}  // namespace online::test
