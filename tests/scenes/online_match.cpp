// The match side of the session core on the map stand-ins: the awaiting-players panel until every
// player has loaded, and the connection-loss panel with its reconnection.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiTest.h"
#include "game/multiplayer/MultiplayerExtensions.h"
#include "game/multiplayer/MultiplayerPartyController.h"
#include "game/appflow/online/OnlineEventCode.h"
#include "game/multiplayer/lobby/OpenMultiplayerPanel.h"
#include "game/multiplayer/lobby/RoomCreatePanel.h"
#include "game/multiplayer/match/TotalKillView.h"
#include "game/multiplayer/session/QuickLoaderPopup.h"
#include "scenes/AllScenes.h"
#include "tests/game/multiplayer/OnlineFixture.h"

namespace online::test {
namespace {

namespace net = engine::net;
using MPC = MultiplayerPartyController;

// Runs the game's own scenes with the game as one client of the in-process room server. A test
// puts the game in a room, sets the party mode and loads a map, then steps frames until a panel
// appears or goes. Other players are bots that raise by hand the events a real game would send.
// The party mode is static state, so it is put back after each test.
class OnlineMatchTest : public OnlineTest {
 protected:
  // The name and the scene list must be in place before a test loads its first scene, and the base
  // fixture comes before both.
  void SetUp() override {
    OnlineTest::SetUp();
    engine::PlayerPrefs::SetString("PlayerName", "me");
    scenes::RegisterAll();
  }
  // The party mode would otherwise carry over into the next test. It is cleared while the base
  // fixture is still up.
  void TearDown() override {
    MPC::SetMode(MPC::GameMode::SinglePlayer);
    MPC::ModeInMultiplayer = MPC::MultiplayerMode::None;
    OnlineTest::TearDown();
  }
  // The game in the named room, on its map, as a join from the menu leaves it.
  void OnMap(const std::string& room, const std::string& map, MPC::MultiplayerMode mode) {
    // Set before the room is entered and the map loaded, since the code run by both can read it.
    MPC::ModeInMultiplayer = mode;
    GameInRoom("me", room, RoomCreatePanel::CreateRoomOptionsByMap(map, 4));
    OpenMultiplayerPanel::SelectMapToLoadByName(map, room);
    MPC::SetMode(MPC::GameMode::Multiplayer);
    // Holds room messages until the new scene is there to receive them.
    engine::net::RoomService::Client().SetMessageQueueRunning(false);
    engine::SceneManager::LoadScene(map);
    Frames(2);
  }
  static bool Shown(const char* path) { return engine::GameObject::Find(path) != nullptr; }
};

// The entry screen shows the lifetime kills that open kill-priced cars and skins; adding to them stores at once.
TEST_F(OnlineMatchTest, TheEntryScreenShowsTheLifetimeKills) {
  // Stored before the menu loads, so that the view finds 4 when it starts. Adding 100 must then
  // give 104 both on the label and in the store, with no frame run in between.
  engine::PlayerPrefs::SetInt("PLAYER_KILL_COUNT", 4);
  ASSERT_TRUE(engine::SceneManager::LoadScene("OnlineMenu"));
  engine::Loop::StepFrame(1.f / 60.f);
  auto* view = engine::FindObjectOfType<TotalKillView>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->label->text(), "Kills: 4");
  view->AddKills(100);
  EXPECT_EQ(view->label->text(), "Kills: 104");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("PLAYER_KILL_COUNT", 0), 104);
}

// The game loads the map while the other player has not reported in, so the awaiting panel must
// stay. Two players in a room for four are enough: the wait is for those present, not for a full
// room.
TEST_F(OnlineMatchTest, TheDerbyWaitsForEveryPlayerThenShowsTheGame) {
  MPC::ModeInMultiplayer = MPC::MultiplayerMode::Derby;
  auto& me = GameInRoom("me", "Derby", RoomCreatePanel::CreateRoomOptionsByMap("DerbyArena", 4));
  Bot& other = NewBot("other");
  other.client.JoinRoom("Derby");
  ASSERT_TRUE(StepUntil([&] { return me.CurrentRoom()->PlayerCount() == 2; }));
  MPC::SetMode(MPC::GameMode::Multiplayer);
  me.SetMessageQueueRunning(false);
  engine::SceneManager::LoadScene("DerbyArena");
  Frames(2);
  EXPECT_TRUE(me.IsMessageQueueRunning());
  EXPECT_TRUE(Shown("Canvas/Awaiting"));
  EXPECT_FALSE(Shown("Canvas/Gameplay"));
  ASSERT_TRUE(StepUntil([&] { return other.Got(static_cast<uint8_t>(OnlineEventCode::SceneLoaded)); }));

  // The bot has no map to load, so it reports by hand with its own actor number as the payload.
  // This is the last report missing, and the game view replaces the panel.
  other.client.RaiseEvent(static_cast<uint8_t>(OnlineEventCode::SceneLoaded), net::Value(other.client.LocalActorNumber()),
                          net::ReceiverGroup::Others);
  ASSERT_TRUE(StepUntil([&] { return Shown("Canvas/Gameplay"); }));
  EXPECT_FALSE(Shown("Canvas/Awaiting"));
}

// The game is alone in the room, so its disconnection leaves nothing to rejoin. Reconnecting has
// to make a room of the same name and map.
TEST_F(OnlineMatchTest, AFreeRideReconnectionMakesTheVanishedRoomAgainAndReloadsTheMap) {
  OnMap("Lonely", "FreeRideCity", MPC::MultiplayerMode::FreeRide);
  ASSERT_TRUE(Shown("Canvas/Gameplay"));
  auto& me = engine::net::RoomService::Client();
  me.Disconnect();  // the room empties and goes
  ASSERT_TRUE(StepUntil([&] { return Shown("Canvas/ConnectionLost/Reconnect"); }));
  EXPECT_TRUE(MultiplayerExtensions::IsMultiplayer());

  ASSERT_TRUE(engine::UiTest::Click("Canvas/ConnectionLost/Reconnect"));
  ASSERT_TRUE(StepUntil([&] { return me.InRoom() && Shown("Canvas/Gameplay"); }));
  EXPECT_EQ("Lonely", me.CurrentRoom()->name);
  // OnMap passes 4 when it makes the first room, yet the one made by the reconnection is expected
  // to take 8.
  EXPECT_EQ(8, me.CurrentRoom()->maxPlayers);
  EXPECT_EQ("FreeRideCity", me.CurrentRoom()->customProperties.Get("m"));
  EXPECT_TRUE(MultiplayerExtensions::IsMultiplayer()) << "the party lives through the reload";
}

TEST_F(OnlineMatchTest, ADerbyCannotBeRejoinedAndLeavingTheMatchEndsTheParty) {
  OnMap("Derby", "DerbyArena", MPC::MultiplayerMode::Derby);
  engine::net::RoomService::Client().Disconnect();
  ASSERT_TRUE(StepUntil([&] { return Shown("Canvas/ConnectionLost"); }));
  // Checked only after the panel itself is up, as a missing button would prove nothing before
  // that.
  EXPECT_FALSE(Shown("Canvas/ConnectionLost/Reconnect"));
  ASSERT_TRUE(engine::UiTest::Click("Canvas/ConnectionLost/Close"));
  Frames(2);
  EXPECT_EQ("1_Select", engine::SceneManager::GetActiveScene().name()) << "the arena menu, which the build has";
  EXPECT_FALSE(MultiplayerExtensions::IsMultiplayer());
}

// Hide called early is put off until the spinner has been up for a second. With Hide at 0.3 s it
// must still show at 0.9 s and be gone at 1.1 s, and its action must have run once although Hide
// was called twice.
TEST_F(OnlineMatchTest, TheSpinnerStaysUpAtLeastASecond) {
  engine::SceneManager::LoadScene("OnlineMenu");
  Frames(2);
  QuickLoaderPopup* spinner = QuickLoaderPopup::Instance();
  ASSERT_TRUE(spinner);
  int hidden = 0;
  spinner->Show([&] { ++hidden; });
  engine::Loop::RunFor(0.3f);
  spinner->Hide();
  spinner->Hide();  // absorbed by the pending hide
  EXPECT_TRUE(spinner->visible());
  engine::Loop::RunFor(0.6f);
  EXPECT_TRUE(spinner->visible());
  engine::Loop::RunFor(0.2f);
  EXPECT_FALSE(spinner->visible());
  EXPECT_EQ(1, hidden);

  // Shown without an action this time, so a count still at 1 afterwards proves that the earlier
  // action was not kept.
  spinner->Show();
  engine::Loop::RunFor(2.f);
  spinner->Hide();
  EXPECT_FALSE(spinner->visible()) << "shown long enough: hides at once";
  EXPECT_EQ(1, hidden) << "the action runs once";
}

}  // namespace
}  // namespace online::test
