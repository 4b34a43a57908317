// Online free ride on its map: the room coin and its master, the respawn after a wreck and the health
// bar that follows the new car. The other devices are bare room clients on the in-process server.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"
#include "game/crashtests/ui/LevelTimer.h"
#include "game/crashtests/ui/ResetCarButton.h"
#include "game/crashtests/ui/Speedometer.h"
#include "game/modes/carcontainer/CarContainer.h"
#include "game/multiplayer/MultiplayerSpawners.h"
#include "game/multiplayer/lobby/RoomCreatePanel.h"
#include "game/multiplayer/match/MultiplayerCoin.h"
#include "game/multiplayer/match/MultiplayerCoinManager.h"
#include "game/multiplayer/match/MultiplayerCoinPicker.h"
#include "game/multiplayer/match/MultiplayerSyncExistenceScript.h"
#include "game/appflow/online/OnlineEventCode.h"
#include "game/vehicle/health_damage/CarHealth.h"
#include "tests/scenes/OnlineDevice.h"

namespace online::test {
namespace {

namespace net = engine::net;
using MPC = MultiplayerPartyController;
using engine::GameObject;
using OnlineFreeRideTest = MatchTest;

// The late-joiner test works with this pair: the game raises kRequest to ask which marked objects
// are gone, and an answer comes back as kDestroyed with an array of indices.
constexpr int kDestroyed = static_cast<int>(OnlineEventCode::DestroyedObjects);
constexpr int kRequest = static_cast<int>(OnlineEventCode::DestroyedObjectsRequest);
constexpr double kCoinWait = 90.0;  // wall seconds for a minute of game time under the sanitizers

// A null from Find counts as not shown, so a false here does not tell a hidden object from one
// that was never made.
bool Shown(const char* path) { return GameObject::Find(path) != nullptr; }

// Takes the game from the room to the map. The caller must already have it in a room, and the
// party mode is set before the load so that the map's scripts start up in an online free ride.
void LoadRide(net::RoomClient& me) {
  MPC::ModeInMultiplayer = MPC::MultiplayerMode::FreeRide;
  MPC::SetMode(MPC::GameMode::Multiplayer);
  // Room messages that arrive during the load are held back instead of being dispatched to a scene
  // that is going away. The map turns the queue on again once it runs.
  me.SetMessageQueueRunning(false);
  engine::SceneManager::LoadScene("FreeRideCity");
}

// The game enters the room first and so is its master, which makes the coin manager. The other
// device runs no game code: it sees the manager and the coin only as network views and speaks to
// them by Rpc.
TEST_F(OnlineFreeRideTest, ARoomCoinComesAfterAMinuteAndGoesToItsFirstClaimerOnly) {
  auto& me = GameInRoom("me", "Ride", RoomCreatePanel::CreateRoomOptionsByMap("FreeRideCity", 8));
  Device& other = NewDevice("b1", "Ride");
  ASSERT_TRUE(Until([&] { return me.CurrentRoom()->PlayerCount() == 2; }));
  LoadRide(me);
  // ViewOf gives 0 until the object has reached this device, so a non-zero view id doubles as the
  // sign of its arrival.
  ASSERT_TRUE(Until([&] { return other.ViewOf(MultiplayerCoinManager::kResource) != 0; })) << "the master made it";
  MultiplayerCoinManager* manager = MultiplayerCoinManager::Instance();
  ASSERT_TRUE(manager);
  EXPECT_TRUE(manager->isTicking());
  const int managerView = other.ViewOf(MultiplayerCoinManager::kResource);
  const int b1 = other.client.LocalActorNumber();

  // A late joiner asks the master how things stand.
  other.Rpc(managerView, "RequestUpdateStatus", {}, {b1}, net::RpcTarget::MasterClient);
  ASSERT_TRUE(Until([&] { return other.Got("UpdateCoinTimer"); }));
  // The second Rpc argument holds the sent values as an array, and its first element is the coin
  // flag: 0 while none lies.
  EXPECT_EQ(0, other.Got("UpdateCoinTimer")->args[1].AsArray()[0].AsInt()) << "no coin lies yet";

  ASSERT_TRUE(Until([&] { return other.ViewOf(MultiplayerCoin::kResource) != 0; }, kCoinWait));
  EXPECT_TRUE(manager->isCoinSpawned());
  EXPECT_FALSE(manager->isTicking()) << "one coin at a time";

  // Two claims in a row: the master grants the first and the coin goes.
  const int coin = other.ViewOf(MultiplayerCoin::kResource);
  other.Rpc(coin, "NotifyCoinPicked", {}, {}, net::RpcTarget::MasterClient);
  other.Rpc(coin, "NotifyCoinPicked", {}, {}, net::RpcTarget::MasterClient);
  ASSERT_TRUE(Until([&] { return other.Got("NotifyCoinPickedUp") != nullptr; }));
  // A predicate that never holds makes Until a plain wait, and its false result is dropped. The
  // 0.3 s give a second grant time to arrive, so that the count of 1 below means something.
  Until([] { return false; }, 0.3);
  EXPECT_EQ(1, other.Count("OnPlayerPickedUpCoin"));
  EXPECT_EQ(b1, other.Got("OnPlayerPickedUpCoin")->args[1].AsArray()[0].AsInt());
  EXPECT_TRUE(log.Contains("Player b1 picked up the coin!"));
  EXPECT_EQ(0, engine::PlayerPrefs::GetInt("shopcrystals", 0)) << "the crystal is the picker's";
  EXPECT_FALSE(engine::FindObjectOfType<MultiplayerCoin>());
  EXPECT_TRUE(manager->isTicking()) << "the next minute begins";
}

// A bare client is the master first and the game only a member, so the game's copy of the manager
// must stay idle until the host leaves and then take over the timer. The third client stays
// throughout to witness what the new master sends.
TEST_F(OnlineFreeRideTest, TheCoinManagerKeepsWorkingUnderANewMaster) {
  // This device has to be in the room before the game, or the game would be the master from the
  // start. The list owns devices through pointers, so the reference stays good when NewDevice adds
  // another.
  Device& host = *devices_.emplace_back(std::make_unique<Device>());
  host.client.ConnectUsingSettings(net::RoomService::Settings(), "host");
  ASSERT_TRUE(Until([&] { return host.client.IsConnectedAndReady(); }));
  host.client.JoinOrCreateRoom("Ride", RoomCreatePanel::CreateRoomOptionsByMap("FreeRideCity", 8));
  ASSERT_TRUE(Until([&] { return host.client.InRoom(); }));
  // No room options are passed: the host has already made the room.
  auto& me = GameInRoom("me", "Ride");
  Device& other = NewDevice("b2", "Ride");
  ASSERT_TRUE(Until([&] { return me.CurrentRoom()->PlayerCount() == 3; }));
  LoadRide(me);
  // The car must stand before the test goes on, because the coin is later picked up by driving
  // this car into it.
  ASSERT_TRUE(Until([&] { return MultiplayerSpawners::Instance() && MultiplayerSpawners::Instance()->PlayerCar; }));
  // The host runs no map script, so the test has it make the manager. The object must outlive its
  // maker: the game goes on using it after the host has left.
  host.client.Instantiate(MultiplayerCoinManager::kResource, {0, 0, 0}, {0, 0, 0, 1}, true);
  ASSERT_TRUE(Until([&] { return MultiplayerCoinManager::Instance() != nullptr; }));
  ASSERT_TRUE(Until([&] { return host.Got("RequestUpdateStatus") != nullptr; })) << "a copy asks the master";
  EXPECT_FALSE(MultiplayerCoinManager::Instance()->isTicking()) << "not the master";

  // Leaving hands the master role on, and the game, which entered before b2, is the one to get it.
  host.client.LeaveRoom();
  ASSERT_TRUE(Until([&] { return me.IsMasterClient(); }));
  MultiplayerCoinManager* manager = MultiplayerCoinManager::Instance();
  ASSERT_TRUE(manager);
  EXPECT_TRUE(manager->isTicking()) << "the new master starts a full minute";
  ASSERT_TRUE(Until([&] { return other.Got("UpdateCoinTimer") != nullptr; }));
  ASSERT_TRUE(Until([&] { return other.ViewOf(MultiplayerCoin::kResource) != 0; }, kCoinWait));

  // The new master's own car drives into it: its crystal, and everyone hears who took it.
  MultiplayerCoin* coin = engine::FindObjectOfType<MultiplayerCoin>();
  ASSERT_TRUE(coin);
  GameObject* car = MultiplayerSpawners::Instance()->PlayerCar.get();
  // Putting the car on the coin stands in for the drive. The test sends no claim itself, so the
  // pick has to come from the game noticing the contact.
  car->transform()->SetPosition(coin->transform()->position());
  ASSERT_TRUE(Until([&] { return other.Got("OnPlayerPickedUpCoin") != nullptr; }));
  EXPECT_EQ(me.LocalActorNumber(), other.Got("OnPlayerPickedUpCoin")->args[1].AsArray()[0].AsInt());
  // The counterpart of the first test: there b1 took the coin and the count here stayed 0, while
  // the game's own pick adds one.
  EXPECT_EQ(1, engine::PlayerPrefs::GetInt("shopcrystals", 0));
}

// The steps follow one wreck in game time: the label falls to 0 at once, the HUD goes within two
// frames, and the respawn panel is still absent after about 1.5 s but there after about 2.5 s. The
// click then brings a second car, and the same HUD must serve it.
TEST_F(OnlineFreeRideTest, AWreckedCarOffersARespawnAndTheBarFollowsTheNewCar) {
  auto& me = GameInRoom("me", "Solo", RoomCreatePanel::CreateRoomOptionsByMap("FreeRideCity", 8));
  LoadRide(me);
  ASSERT_TRUE(Until([&] { return MultiplayerSpawners::Instance() && MultiplayerSpawners::Instance()->PlayerCar; }));
  ASSERT_TRUE(Until([&] { return Shown("Canvas/Gameplay/HUD/Health/Percent"); }));
  CarHealth* first = MultiplayerSpawners::Instance()->PlayerCarHealth.get();
  // The label is looked up once and read again after the respawn, so the HUD may be hidden in
  // between but must not be destroyed and rebuilt.
  engine::Text* percent = GameObject::Find("Canvas/Gameplay/HUD/Health/Percent")->GetComponent<engine::Text>();
  EXPECT_EQ("100", percent->text());
  // A hit of 1000 is more than the car can take, and the label must still read 0 and not a
  // negative figure. No frame runs before it is read, so the update has to happen inside the call.
  first->DamageCar(1000.f, nullptr, false);
  ASSERT_TRUE(first->IsCarWrecked());
  EXPECT_EQ("0", percent->text());
  Frames(2);
  EXPECT_FALSE(Shown("Canvas/Gameplay/HUD"));
  engine::Loop::RunFor(1.5f);
  EXPECT_FALSE(Shown("Canvas/Respawn"));
  engine::Loop::RunFor(1.f);
  ASSERT_TRUE(Shown("Canvas/Respawn"));

  ASSERT_TRUE(engine::UiTest::Click("Canvas/Respawn/RespawnButton"));
  ASSERT_TRUE(Until([&] { return Shown("Canvas/Gameplay/HUD"); }));
  CarHealth* second = MultiplayerSpawners::Instance()->PlayerCarHealth.get();
  ASSERT_TRUE(second);
  // The old pointer is only compared here. It must not be used to reach the first car any more.
  EXPECT_NE(first, second);
  EXPECT_FALSE(Shown("Canvas/Respawn"));
  Frames(2);
  EXPECT_EQ("100", percent->text());
  // Again no frame runs before the label is read, so the bar must already listen to the new car.
  // Only the change is checked, not the figure.
  second->DamageCar(4.f, nullptr, false);
  EXPECT_NE("100", percent->text()) << "the bar follows the new car";
}

// The two HUD components must hold the current car through its whole life: bound when they are
// added after the car, cleared when it is wrecked, and bound again to its successor. In between,
// the level timer is made to end without harming the car.
TEST_F(OnlineFreeRideTest, TheResetButtonAndSpeedReadoutFollowEachOnlineCarAndTheTimerWrecksNone) {
  auto& me = GameInRoom("me", "Solo", RoomCreatePanel::CreateRoomOptionsByMap("FreeRideCity", 8));
  LoadRide(me);
  ASSERT_TRUE(Until([&] { return MultiplayerSpawners::Instance() && MultiplayerSpawners::Instance()->PlayerCar; }));
  MultiplayerSpawners* spawner = MultiplayerSpawners::Instance();
  GameObject* hud = GameObject::Create("Hud");
  auto* reset = hud->AddComponent<ResetCarButton>();
  auto* speed = hud->AddComponent<Speedometer>();
  EXPECT_EQ(reset->_carController.get(), spawner->PlayerController.get()) << "the car already stands: at once";
  EXPECT_EQ(speed->_playerCarHealth.get(), spawner->PlayerCarHealth.get());

  // The level timer running out online leaves the car alone, even one a car container holds.
  auto* container = GameObject::Create("Container")->AddComponent<CarContainer>();
  // The container is given the online car, so that EndLevel has a car it could reach by this way
  // too.
  container->currCar = spawner->PlayerCar;
  auto* timer = GameObject::Create("Timer")->AddComponent<LevelTimer>();
  // The end is called directly instead of letting the timer run down.
  timer->EndLevel();
  EXPECT_FALSE(spawner->PlayerCarHealth->IsCarWrecked());
  engine::Destroy(container->gameObject());

  // The checks below follow with no frame between, so the components must let go of the car while
  // the damage call is still running.
  spawner->PlayerCarHealth->DamageCar(1000.f, nullptr, false);
  EXPECT_FALSE(reset->_carController) << "a wrecked car is no longer reset";
  EXPECT_FALSE(speed->_playerCarController);
  EXPECT_FALSE(speed->_playerCarHealth);
  // Asking the spawner directly skips the respawn panel and its delay. The new car and the
  // rebinding must both be complete when the call returns.
  spawner->RequestRespawnCar();
  EXPECT_EQ(reset->_carController.get(), spawner->PlayerController.get()) << "and the new car is";
  EXPECT_EQ(speed->_playerCarController.get(), spawner->PlayerController.get());
  EXPECT_EQ(reset->_playerCarHealth.get(), spawner->PlayerCarHealth.get());
}

// The map's health kits are marked: a game that comes into a running ride asks which are gone and
// removes them, trusting only indices its own map has, and only the first list; it tells each
// newcomer which of its own are gone.
TEST_F(OnlineFreeRideTest, ALateJoinerLearnsWhichMarkedObjectsAreGone) {
  auto& me = GameInRoom("me", "Ride", RoomCreatePanel::CreateRoomOptionsByMap("FreeRideCity", 8));
  Device& early = NewDevice("b1", "Ride");
  ASSERT_TRUE(Until([&] { return me.CurrentRoom()->PlayerCount() == 2; }));
  LoadRide(me);
  // The game must have asked before any answer is sent. The Bot:: prefix is needed because Device
  // has its own Got, which takes an Rpc name and hides the one that takes an event code.
  ASSERT_TRUE(Until([&] { return MultiplayerSyncExistenceScript::Instance && early.Bot::Got(kRequest); }));
  // Counts afresh at each call, so it shows the kits still standing at that moment.
  auto kits = [] { return engine::FindObjectsOfType<SyncExistenceMultiplayerObject>().size(); };
  // The table below rests on this count: with four kits the valid indices are 0 to 3.
  ASSERT_EQ(kits(), 4u);

  // Each row gives a payload and the number of kits left after it, and the order matters. The bad
  // lists come first and must not use up the one answer the game accepts. A list with one bad
  // index is dropped whole: {1, 4} does not remove kit 1. Then {1, 3} takes the count from 4 to 2,
  // and {0}, valid by itself, comes too late to make it 1.
  const std::vector<std::pair<net::Value, size_t>> answers = {
      {net::Value("1,3"), 4},                                                   // not a list
      {net::Value(net::Value::Array{net::Value(1), net::Value(4)}), 4},         // 4 is past the map's kits
      {net::Value(net::Value::Array{net::Value(1), net::Value(-1)}), 4},        // below the first
      {net::Value(net::Value::Array{net::Value(1), net::Value(3)}), 2},         // the first good list
      {net::Value(net::Value::Array{net::Value(0)}), 2},                        // later lists change nothing
  };
  for (const auto& [payload, left] : answers) {
    early.client.RaiseEvent(kDestroyed, payload, net::ReceiverGroup::Others);
    // A dropped list changes no count that could be waited for, so each row gets the same fixed
    // time.
    Until([] { return false; }, 0.2);
    EXPECT_EQ(kits(), left);
  }
  EXPECT_TRUE(log.Contains("[MultiplayerSyncExistenceScript] dropped"));

  // A kit used up here is told to the next player in, with those the list removed, 2 s after it enters.
  engine::Destroy(engine::FindObjectsOfType<SyncExistenceMultiplayerObject>().front()->gameObject());
  // Lets the destruction take effect before the newcomer enters.
  Until([] { return false; }, 0.1);
  Device& late = NewDevice("b2", "Ride");
  ASSERT_TRUE(Until([&] { return late.Bot::Got(kDestroyed); }, 6.0));
  // Indices are gathered from every matching event, so the answer may come in one list or several.
  // A repeated index would still fail the comparison, while sorting makes the order irrelevant.
  std::vector<int64_t> told;
  for (auto& [code, payload] : late.events) {
    if (code == kDestroyed) {
      for (const net::Value& v : payload.AsArray()) told.push_back(v.AsInt());
    }
  }
  std::sort(told.begin(), told.end());
  EXPECT_EQ(told, (std::vector<int64_t>{0, 1, 3}));
}

// The HUD arrow shows while a coin lies and turns to it; the pick hides it.
TEST_F(OnlineFreeRideTest, TheCoinArrowPointsAtTheCoinUntilItIsPicked) {
  // No real coin is needed and no minute has to pass: a plain object stands in for it, and the
  // test invokes the spawn and pick events itself.
  auto& me = GameInRoom("me", "Ride", RoomCreatePanel::CreateRoomOptionsByMap("FreeRideCity", 8));
  LoadRide(me);
  ASSERT_TRUE(Until([] { return MultiplayerSpawners::Instance() && MultiplayerSpawners::Instance()->PlayerCar; }));
  auto* picker = engine::FindObjectOfType<MultiplayerCoinPicker>();
  ASSERT_TRUE(picker);
  EXPECT_FALSE(picker->arrow->activeSelf());
  GameObject* coin = GameObject::Create("Coin");
  coin->transform()->SetPosition({40, 1, 0});
  MultiplayerCoin::OnCoinSpawned().Invoke(coin->transform());
  // The arrow turns as frames run, so it gets a moment before its direction is read.
  Until([] { return false; }, 0.1);
  ASSERT_TRUE(picker->arrow->activeSelf());
  const engine::Vector3 toCoin = (coin->transform()->position() - picker->arrow->transform()->position()).normalized();
  // Both vectors have length 1, so the dot product is the cosine of the angle between them. Above
  // 0.999 means the arrow is within about 2.6 degrees of the coin.
  EXPECT_GT(engine::Vector3::Dot(picker->arrow->transform()->forward(), toCoin), 0.999f);
  // The coin object still exists at this point, so it is the event that hides the arrow, and it
  // does so before Invoke returns.
  MultiplayerCoinManager::OnCoinPickedUpEvent().Invoke();
  EXPECT_FALSE(picker->arrow->activeSelf());
}

}  // namespace
}  // namespace online::test
