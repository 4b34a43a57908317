// The online menu with bot players on the in-process room server: browsing and filtering rooms, the
// derby's pre-game room (ready states, starts, kicks, the host's departure) and the chat.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/foundation/utils/BuildSettings.h"
#include "engine/ui/UiTest.h"
#include "game/multiplayer/MultiplayerExtensions.h"
#include "game/multiplayer/MultiplayerPartyController.h"
#include "game/appflow/online/OnlineEventCode.h"
#include "game/multiplayer/lobby/MultiplayerChat.h"
#include "game/multiplayer/lobby/MultiplayerInLobbyRoomsBrowse.h"
#include "game/multiplayer/pregame/LobbyPlayerAssemblyPanel.h"
#include "game/services/VersionChecker.h"
#include "scenes/AllScenes.h"
#include "tests/game/multiplayer/OnlineFixture.h"

namespace online::test {
namespace {

namespace net = engine::net;
using MPC = MultiplayerPartyController;
using Code = OnlineEventCode;

// Bots raise and look up events by a byte code, so the enum is converted here in one place.
uint8_t C(Code c) { return static_cast<uint8_t>(c); }

// Builds the options of a room as another player's game would publish them. The default version
// and platform are those this build accepts, so a test changes one argument to make a room that
// must be filtered out.
net::RoomOptions Room(const std::string& type, const std::string& map, int maxPlayers = 4, const std::string& version = "1.0",
                      const std::string& platform = "a") {
  net::RoomOptions o;
  o.maxPlayers = maxPlayers;
  o.customRoomProperties = {{"v", version}, {"p", platform}, {"s", "f"}, {"t", type}, {"m", map}};
  // All five keys are published to the lobby, because a browser that has not joined can judge a
  // room only by what the lobby lists.
  o.customRoomPropertiesForLobby = {"v", "p", "s", "m", "t"};
  return o;
}

// Starts each test on the online menu, from which Enter leads to the lobby and JoinDerby on into a
// derby room. The bots are set up before that, so their rooms already exist when the game looks.
// Actor numbers follow the order of joining, and several tests rely on them.
class OnlineRoomsTest : public OnlineTest {
 protected:
  // The version check and the player name are set before the menu loads, since its scripts may
  // read them as they start.
  void SetUp() override {
    OnlineTest::SetUp();
    VersionChecker::ResetForTests();
    engine::PlayerPrefs::SetString("PlayerName", "me");
    scenes::RegisterAll();
    engine::SceneManager::LoadScene("OnlineMenu");
    Frames(2);
  }
  // Puts back the static party mode, which the browser's toggle changes, so that the next test
  // starts clean of it.
  void TearDown() override {
    MPC::SetMode(MPC::GameMode::SinglePlayer);
    MPC::ModeInMultiplayer = MPC::MultiplayerMode::None;
    OnlineTest::TearDown();
  }
  // Taps the online button and waits for the lobby.
  MultiplayerInLobbyRoomsBrowse* Enter() {
    // EXPECT is used in the helpers that return a value, because GoogleTest's ASSERT macros work
    // only in functions returning void.
    EXPECT_TRUE(engine::UiTest::Click("Canvas/Gui/OnlineButton"));
    auto& c = engine::net::RoomService::Client();
    // Both conditions are needed: being in the lobby does not yet mean that the browse panel,
    // which is looked up next, is there.
    EXPECT_TRUE(StepUntil([&] { return c.InLobby() && engine::GameObject::Find("Canvas/Online/Browse"); }));
    return engine::FindObjectOfType<MultiplayerInLobbyRoomsBrowse>();
  }
  // The names are sorted, so a comparison checks which rooms are listed and not their order on the
  // screen.
  std::vector<std::string> RowNames(MultiplayerInLobbyRoomsBrowse* browse) {
    std::vector<std::string> names;
    for (auto* r : browse->Rows()) names.push_back(r->RoomName());
    std::sort(names.begin(), names.end());
    return names;
  }
  // The game joins a derby room the bots hold, through its row.
  LobbyPlayerAssemblyPanel* JoinDerby(const std::string& room) {
    auto* browse = Enter();
    // The browser opens on free ride, so one click on this toggle switches it to the derby.
    engine::UiTest::Click("Canvas/Online/Browse/FreeRideToggle");
    EXPECT_TRUE(StepUntil([&] { return !browse->Rows().empty(); }));
    // If no row bears the name, nothing is joined and the wait below reports the failure.
    for (auto* r : browse->Rows()) {
      if (r->RoomName() == room) r->JoinRoom();
    }
    EXPECT_TRUE(StepUntil([&] { return engine::GameObject::Find("Canvas/Online/DerbyRoom") != nullptr; }));
    return engine::FindObjectOfType<LobbyPlayerAssemblyPanel>();
  }
  // Finds the place that shows the given actor, or null when that actor has none on the panel yet.
  // Entries of the list may be null themselves and are passed over.
  static LobbyPlayerView* PlaceOf(LobbyPlayerAssemblyPanel* room, int actor) {
    for (auto& p : room->places()) {
      if (p && p->ActorId() == actor) return p.get();
    }
    return nullptr;
  }
  // The name in the payload is whatever the caller says and need not be the bot's own. A test uses
  // this to send a claim on behalf of someone else.
  static void Ready(Bot& b, bool ready, const std::string& name) {
    b.client.RaiseEvent(C(Code::ReadyStatus), net::Value(net::Value::Array{net::Value(ready), net::Value(name)}),
                        net::ReceiverGroup::Others);
  }
};

TEST_F(OnlineRoomsTest, TheBrowserListsOnlyRoomsOfTheModeThatSuitThisBuild) {
  NewBot("a", "Free 1", Room("f", "FreeRideCity", 8));
  NewBot("b", "Derby 1", Room("d", "DerbyArena"));
  NewBot("c", "Old build", Room("f", "FreeRideCity", 8, "0.9"));
  NewBot("d", "Other platform", Room("f", "FreeRideCity", 8, "1.0", "i"));
  NewBot("e", "[DEVELOP]-5", Room("f", "FreeRideCity", 8));
  net::RoomOptions hidden = Room("f", "FreeRideCity", 8);
  hidden.isVisible = false;
  NewBot("f", "Hidden", hidden);
  auto* browse = Enter();
  // Developer builds also list closed, hidden and "DEVELOP" rooms, the latter first and faded.
  bool dev = BuildSettings::DevTools();
  // The cache holds rooms of both modes, and the mode is applied only to the rows. So an ordinary
  // build has 2 of the six, Free 1 and Derby 1, and a developer build adds Hidden and [DEVELOP]-5
  // for 4. The wrong version and the wrong platform are left out in both.
  ASSERT_TRUE(StepUntil([&] { return browse->cachedRooms().size() == (dev ? 4u : 2u); }));
  StepFor(0.1);
  std::vector<std::string> listed = {"Free 1"};
  // This is the sorted order of RowNames, where the bracket comes after capital letters. On the
  // screen the same room stands first.
  if (dev) listed = {"Free 1", "Hidden", "[DEVELOP]-5"};
  EXPECT_EQ(listed, RowNames(browse));
  if (dev) {
    // The order on the screen is that of the children, so the first row is taken from the
    // hierarchy and not from the sorted names.
    auto* first = engine::GameObject::Find("Canvas/Online/Browse/Rooms")->transform()->GetChild(0)->gameObject();
    EXPECT_EQ("[DEVELOP]-5", first->GetComponent<MultiplayerRoomView>()->RoomName());
    EXPECT_FLOAT_EQ(0.4f, first->GetComponent<engine::CanvasGroup>()->alpha());
  }

  engine::UiTest::Click("Canvas/Online/Browse/FreeRideToggle");  // derby
  Frames(1);
  EXPECT_EQ((std::vector<std::string>{"Derby 1"}), RowNames(browse));
  EXPECT_EQ(MPC::MultiplayerMode::Derby, MPC::ModeInMultiplayer);
}

// Unlike the derby, a free ride has no pre-game room: joining through the row leads straight to
// the map.
TEST_F(OnlineRoomsTest, AFreeRideRoomLoadsItsMapAtOnce) {
  NewBot("a", "Free 1", Room("f", "FreeRideCity", 8));
  auto* browse = Enter();
  ASSERT_TRUE(StepUntil([&] { return !browse->Rows().empty(); }));
  browse->Rows()[0]->JoinRoom();
  ASSERT_TRUE(StepUntil([&] { return engine::SceneManager::GetActiveScene().name() == "FreeRideCity"; }));
  EXPECT_TRUE(MultiplayerExtensions::IsMultiplayer());
  EXPECT_TRUE(engine::net::RoomService::Client().IsMessageQueueRunning()) << "the map takes dispatch back";
}

TEST_F(OnlineRoomsTest, FourPlayersGetReadyAndEveryClientCountsDownToTheMap) {
  Bot& b1 = NewBot("b1", "Derby", Room("d", "DerbyArena"));
  Bot& b2 = NewBot("b2", "Derby");
  b2.client.JoinRoom("Derby");
  // Waiting for each bot before the next one joins fixes the actor numbers: b1 is 1, b2 is 2, b3
  // is 3 and the game comes fourth.
  ASSERT_TRUE(StepUntil([&] { return b2.client.InRoom(); }));
  Bot& b3 = NewBot("b3");
  b3.client.JoinRoom("Derby");
  ASSERT_TRUE(StepUntil([&] { return b3.client.InRoom(); }));
  LobbyPlayerAssemblyPanel* room = JoinDerby("Derby");
  ASSERT_TRUE(room);
  ASSERT_EQ(4u, room->places().size());
  ASSERT_TRUE(StepUntil([&] { return b1.Got(C(Code::ReadyStatusRequest)); })) << "a joiner asks for the states";

  // b1 claims b2 is ready: only b1's own place changes.
  Ready(b1, true, "b2");
  ASSERT_TRUE(StepUntil([&] { return PlaceOf(room, 1)->IsReady(); }));
  EXPECT_FALSE(PlaceOf(room, 2)->IsReady());
  Ready(b2, true, "b2");
  Ready(b3, true, "b3");
  ASSERT_TRUE(StepUntil([&] { return PlaceOf(room, 3)->IsReady(); }));
  EXPECT_FALSE(engine::GameObject::Find("Canvas/Online/DerbyRoom/Countdown")) << "three of four";

  // The game's own toggle is the fourth ready state and the one that sets off the countdown.
  engine::UiTest::Click("Canvas/Online/DerbyRoom/ReadyToggle");
  // The whole event list is searched, because an earlier status with a false flag may stand before
  // the one that says ready. Element 0 of the payload is the flag.
  ASSERT_TRUE(StepUntil([&] {
    for (size_t i = 0; i < b1.events.size(); ++i) {
      if (b1.events[i].first == C(Code::ReadyStatus) && b1.events[i].second[0].AsBool()) return true;
    }
    return false;
  }));
  EXPECT_TRUE(engine::GameObject::Find("Canvas/Online/DerbyRoom/Countdown"));
  ASSERT_TRUE(StepUntil([&] { return engine::SceneManager::GetActiveScene().name() == "DerbyArena"; }, 8));
  EXPECT_TRUE(StepUntil([&] { return b1.Got(C(Code::SceneLoaded)); })) << "the map tells the others it has loaded";
}

// The same kick is sent twice, first by an ordinary member and then by the host. Only the sender
// differs, so the result shows that the game goes by who sent an event.
TEST_F(OnlineRoomsTest, OnlyTheHostsForceStartAndKickCount) {
  Bot& host = NewBot("host", "Derby", Room("d", "DerbyArena"));
  Bot& other = NewBot("other");
  other.client.JoinRoom("Derby");
  ASSERT_TRUE(StepUntil([&] { return other.client.InRoom(); }));
  LobbyPlayerAssemblyPanel* room = JoinDerby("Derby");
  int me = engine::net::RoomService::Client().LocalActorNumber();
  ASSERT_TRUE(room);

  other.client.RaiseEvent(C(Code::HostForceStart), net::Value(), net::ReceiverGroup::All);
  other.client.RaiseEvent(C(Code::KickPlayer), net::Value(me), net::ReceiverGroup::All);
  // Nothing should happen, so there is nothing to wait for. The fixed time lets both events arrive
  // before the checks.
  StepFor(0.3);
  EXPECT_FALSE(engine::GameObject::Find("Canvas/Online/DerbyRoom/Countdown"));
  EXPECT_TRUE(engine::net::RoomService::Client().InRoom());
  EXPECT_TRUE(log.Contains("not the host ignored"));

  host.client.RaiseEvent(C(Code::KickPlayer), net::Value(me), net::ReceiverGroup::All);
  // A kick ends the connection altogether, not just the stay in the room, and the game returns to
  // the main menu screen.
  ASSERT_TRUE(StepUntil([&] { return !engine::net::RoomService::Client().IsConnected(); }));
  ASSERT_TRUE(StepUntil([&] { return engine::GameObject::Find("Canvas/Gui") != nullptr; }));
  EXPECT_FALSE(engine::GameObject::Find("Canvas/Online"));
}

// Two players are present in a room made for four. The host is a bare client, so the test does the
// host's part by hand: it raises the event, then changes the room.
TEST_F(OnlineRoomsTest, TheHostsForceStartLocksTheRoomToThePlayersPresent) {
  Bot& host = NewBot("host", "Derby", Room("d", "DerbyArena"));
  LobbyPlayerAssemblyPanel* room = JoinDerby("Derby");
  ASSERT_TRUE(room);
  host.client.RaiseEvent(C(Code::HostForceStart), net::Value(), net::ReceiverGroup::All);
  // A copy of the current properties is changed and sent back, so the other keys keep their
  // values.
  auto props = host.client.CurrentRoom()->customProperties;
  props.Set("s", "t");
  // The second argument becomes the room's new player limit, here the two who are present.
  host.client.SetRoom(props, 2);
  ASSERT_TRUE(StepUntil([&] { return engine::GameObject::Find("Canvas/Online/DerbyRoom/Countdown") != nullptr; }));
  EXPECT_TRUE(log.Contains("[TextNotification] Host forced to start derby"));
  ASSERT_TRUE(StepUntil([&] { return engine::net::RoomService::Client().CurrentRoom()->maxPlayers == 2; }));

  Bot& late = NewBot("late");
  late.client.JoinLobby();
  ASSERT_TRUE(StepUntil([&] { return late.client.InLobby(); }));
  late.client.JoinRoom("Derby");
  StepFor(0.3);
  EXPECT_FALSE(late.client.InRoom()) << "full, and closed once counting down";
  // The countdown has to run out first, hence the longer limit of 8 s.
  ASSERT_TRUE(StepUntil([&] { return engine::SceneManager::GetActiveScene().name() == "DerbyArena"; }, 8));
}

// The host is actor 1, the game 2 and the third player 3, so the game is the lowest left once the
// host has gone.
TEST_F(OnlineRoomsTest, WhenTheHostLeavesTheLowestActorGetsTheHostsButtons) {
  Bot& host = NewBot("host", "Derby", Room("d", "DerbyArena"));
  LobbyPlayerAssemblyPanel* room = JoinDerby("Derby");  // actor 2
  Bot& third = NewBot("third");
  third.client.JoinRoom("Derby");
  // The third player must have a place on the panel before the host leaves, or the count of kick
  // buttons could come too early.
  ASSERT_TRUE(StepUntil([&] { return PlaceOf(room, 3) != nullptr; }));
  EXPECT_FALSE(engine::GameObject::Find("Canvas/Online/DerbyRoom/ForceStart"));

  host.client.LeaveRoom();
  ASSERT_TRUE(StepUntil([&] { return engine::GameObject::Find("Canvas/Online/DerbyRoom/ForceStart") != nullptr; }));
  EXPECT_TRUE(engine::net::RoomService::Client().IsMasterClient());
  int kickable = 0;
  // Only occupied places count. The two are the game's own and the third player's, so the new host
  // sees a button on its own place too.
  for (auto& p : room->places()) kickable += p->IsActive() && p->kickButton->activeSelf() ? 1 : 0;
  EXPECT_EQ(2, kickable) << "kick buttons on both occupied places";
  (void)third;
}

TEST_F(OnlineRoomsTest, ChatLinesGoBothWaysUnderTheSendersOwnName) {
  Bot& host = NewBot("host", "Derby", Room("d", "DerbyArena"));
  LobbyPlayerAssemblyPanel* room = JoinDerby("Derby");
  ASSERT_TRUE(room);
  auto* chat = engine::FindObjectOfType<MultiplayerChat>();
  ASSERT_TRUE(chat);
  chat->Chat("hello all");
  ASSERT_TRUE(StepUntil([&] { return host.Got(C(Code::ChatMessage)); }));
  // A chat payload is an array of the sender's name and the text, so element 1 is the line itself.
  EXPECT_EQ("hello all", host.events.back().second[1].AsString());

  // The bot claims another name and puts an escape character and a line break in its text. The
  // line must appear under the name the room knows, host, and without the escape character. The
  // rest of that sequence stays as plain text, giving "hi[2J there".
  host.client.RaiseEvent(C(Code::ChatMessage),
                         net::Value(net::Value::Array{net::Value("admin"), net::Value("hi\x1b[2J there\n")}),
                         net::ReceiverGroup::Others);
  // The game's own line is the first of the two, so the host's is the last note.
  ASSERT_TRUE(StepUntil([&] { return chat->LineCount() == 2; }));
  auto notes = engine::FindObjectsOfType<ChatNote>();
  std::string last = notes.back()->text->text();
  EXPECT_NE(std::string::npos, last.find("host:")) << last;
  EXPECT_EQ(std::string::npos, last.find("admin")) << last;
  EXPECT_NE(std::string::npos, last.find("hi[2J there")) << last;

  // With the two lines already there, 62 have been added by the end, and the chat must hold no
  // more than its limit.
  for (int i = 0; i < 60; ++i) chat->Chat("line " + std::to_string(i));
  EXPECT_EQ(MultiplayerChat::kMaxLines, chat->LineCount());
}

}  // namespace
}  // namespace online::test
