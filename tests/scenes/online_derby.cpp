// An online derby on the derby map: the game against three bare room clients playing the other
// devices through the protocol, on the in-process room server on loopback.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Resources.h"
#include "engine/locale/Localization.h"
#include "engine/net/NetworkedView.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/appflow/online/OnlineEventCode.h"
#include "game/multiplayer/MultiplayerKillStatusManager.h"
#include "game/multiplayer/MultiplayerPartyController.h"
#include "game/multiplayer/MultiplayerSpawners.h"
#include "game/multiplayer/lobby/RoomCreatePanel.h"
#include "game/multiplayer/match/CarStateSync.h"
#include "game/multiplayer/match/MultiplayerDerbyGameMode.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/gamemode/CarTemplateInfos.h"
#include "game/vehicle/gamemode/OnlineSkinner.h"
#include "game/vehicle/health_damage/CarHealth.h"
#include "scenes/AllScenes.h"
#include "tests/scenes/OnlineDevice.h"

namespace online::test {
namespace {

namespace net = engine::net;
using MPC = MultiplayerPartyController;
using engine::GameObject;

using OnlineDerbyTest = MatchTest;

TEST_F(OnlineDerbyTest, FourCarsSpawnInActorOrderHitEachOtherAndTheLastStandingIsPaidOnce) {
  engine::PlayerPrefs::SetInt("Car0_Skin", 1);
  MPC::ModeInMultiplayer = MPC::MultiplayerMode::Derby;
  auto& me = GameInRoom("me", "Derby", RoomCreatePanel::CreateRoomOptionsByMap("DerbyArena", 4));
  std::vector<Device*> others;
  for (const char* nick : {"b1", "b2", "b3"}) others.push_back(&NewDevice(nick, "Derby"));
  ASSERT_TRUE(Until([&] { return me.CurrentRoom()->PlayerCount() == 4; }));
  MPC::SetMode(MPC::GameMode::Multiplayer);
  me.SetMessageQueueRunning(false);
  engine::SceneManager::LoadScene("DerbyArena");
  ASSERT_TRUE(Until([&] { return MultiplayerSpawners::Instance() && MultiplayerSpawners::Instance()->PlayerCar; }));

  // The lowest actor stands on the world forward axis, 10 from the centre, facing it, in its own skin.
  GameObject* mine = MultiplayerSpawners::Instance()->PlayerCar.get();
  EXPECT_NEAR(mine->transform()->position().z, 11.f - 1.f, 1e-3f);
  EXPECT_NEAR(mine->transform()->position().x, 0.f, 1e-3f);
  EXPECT_NEAR((mine->transform()->rotation() * engine::Vector3::forward).z, -1.f, 1e-3f);
  EXPECT_EQ(mine->GetComponent<OnlineSkinner>()->carSkin, 1);
  EXPECT_TRUE(mine->GetComponent<OnlineSkinner>()->initialised);

  // The others come at their places on the circle and say they have loaded.
  for (size_t i = 0; i < others.size(); ++i) {
    auto pose = MultiplayerSpawners::DerbyPose({0, 1, 0}, 10.f, static_cast<int>(i + 1), 4);
    others[i]->car = others[i]->client.Instantiate(CarModel(), {pose.position.x, pose.position.y, pose.position.z},
                                                   {pose.rotation.x, pose.rotation.y, pose.rotation.z, pose.rotation.w}, false);
    others[i]->client.RaiseEvent(static_cast<uint8_t>(OnlineEventCode::SceneLoaded),
                                 net::Value(others[i]->client.LocalActorNumber()), net::ReceiverGroup::Others);
  }
  const int a1 = others[0]->client.LocalActorNumber(), a2 = others[1]->client.LocalActorNumber(),
            a3 = others[2]->client.LocalActorNumber();
  ASSERT_TRUE(Until([&] { return CopyOf(a1) && CopyOf(a2) && CopyOf(a3); }));
  auto* mode = engine::FindObjectOfType<MultiplayerDerbyGameMode>();
  ASSERT_TRUE(Until([&] { return mode = engine::FindObjectOfType<MultiplayerDerbyGameMode>(); }));
  ASSERT_TRUE(Until([&] { return mode->AlivePlayersCount() == 4; }));
  EXPECT_EQ("4 / 4", engine::GameObject::Find("Canvas/Gameplay/HUD/AliveCount/Text")->GetComponent<engine::Text>()->text());
  EXPECT_TRUE(CopyOf(a1)->GetComponent<engine::Rigidbody>()->isKinematic()) << "a copy follows its owner";

  // Skins: each copy asks its owner; only the owner's answer with a skin the car has paints it.
  ASSERT_TRUE(Until([&] { return others[0]->Got("RequestUpdateSkin") && others[1]->Got("RequestUpdateSkin"); }));
  others[2]->Rpc(others[0]->car, "UpdateSkinForClients", {}, {3});
  others[0]->Rpc(others[0]->car, "UpdateSkinForClients", {}, {2});
  others[1]->Rpc(others[1]->car, "UpdateSkinForClients", {}, {99});
  ASSERT_TRUE(Until([&] { return CopyOf(a1)->GetComponent<OnlineSkinner>()->initialised; }));
  EXPECT_EQ(2, CopyOf(a1)->GetComponent<OnlineSkinner>()->carSkin);
  EXPECT_FALSE(CopyOf(a2)->GetComponent<OnlineSkinner>()->initialised);

  // The copy glides between 20 Hz states instead of jumping from one to the next.
  std::vector<float> seen;
  for (int i = 0; i <= 10; ++i) {
    CarStateSync::State s;
    s.time = 0.05f * static_cast<float>(i);
    s.position = {20.f + static_cast<float>(i), 1.f, -10.f};
    s.rotation = engine::Quaternion::identity;
    s.velocity = {20.f, 0.f, 0.f};
    others[0]->client.SendState(others[0]->car, CarStateSync::Encode(s));
    for (int f = 0; f < 3; ++f) {
      Until([] { return true; });
      seen.push_back(CopyOf(a1)->transform()->position().x);
    }
  }
  ASSERT_TRUE(Until([&] { return CopyOf(a1)->transform()->position().x >= 30.f; }, 2.0));
  Until([] { return false; }, 0.5);
  EXPECT_NEAR(CopyOf(a1)->transform()->position().x, 30.f + 20.f * 0.25f, 0.05f) << "coasts a moment, then holds";
  int distinct = 0;
  for (size_t i = 1; i < seen.size(); ++i) {
    EXPECT_GE(seen[i], seen[i - 1] - 1e-4f) << "never backwards";
    distinct += seen[i] > seen[i - 1] + 1e-4f;
  }
  EXPECT_GT(distinct, 15) << "moves on most frames, not once per state";

  // A hit on a copy goes to its owner as damage from this device's player.
  auto* myController = mine->GetComponent<CarPhysicsController>();
  CopyOf(a1)->GetComponent<CarHealth>()->DamageCar(10.f, myController, false);
  ASSERT_TRUE(Until([&] { return others[0]->Got("SendDamage"); }));
  EXPECT_EQ(me.LocalActorNumber(), others[0]->Got("SendDamage")->sender);

  // b1's car is wrecked on b1's device, which credits this player once.
  ASSERT_TRUE(Until([&] { return others[0]->ViewOf(MultiplayerKillStatusManager::kResource) != 0; })) << "the master made the kill table";
  const int tableView = others[0]->ViewOf(MultiplayerKillStatusManager::kResource);
  others[0]->Rpc(others[0]->car, "UpdateHealthForClients", {0.f}, {});
  others[0]->Rpc(tableView, "UpdateKillCountForPlayer", {}, {me.LocalActorNumber(), 1});
  ASSERT_TRUE(Until([&] { return mode->AlivePlayersCount() == 3; }));
  auto* table = MultiplayerKillStatusManager::Instance();
  ASSERT_TRUE(Until([&] { return table->ScoreViews().at(me.LocalActorNumber()).first == 1; }));
  EXPECT_EQ(1, engine::PlayerPrefs::GetInt("PLAYER_KILL_COUNT", 0));
  // The same wreck credited again, and a credit from a device whose car stands, change nothing.
  others[0]->Rpc(tableView, "UpdateKillCountForPlayer", {}, {me.LocalActorNumber(), 2});
  others[1]->Rpc(tableView, "UpdateKillCountForPlayer", {}, {me.LocalActorNumber(), 2});
  ASSERT_TRUE(Until([&] { return log.Contains("[MultiplayerKillStatusManager] dropped kill count 2"); }));
  Until([] { return false; }, 0.3);
  EXPECT_EQ(1, table->ScoreViews().at(me.LocalActorNumber()).first);
  EXPECT_EQ(1, engine::PlayerPrefs::GetInt("PLAYER_KILL_COUNT", 0));

  // The two others go too: this car is the last standing, first, paid once.
  engine::PlayerPrefs::SetInt("shopcurrency", 0);
  others[1]->Rpc(others[1]->car, "UpdateHealthForClients", {0.f}, {});
  others[2]->Rpc(others[2]->car, "UpdateHealthForClients", {0.f}, {});
  ASSERT_TRUE(Until([&] { return GameObject::Find("Canvas/Result") != nullptr; }));
  EXPECT_EQ(1, mode->PlayerPlace);
  EXPECT_EQ(300, engine::PlayerPrefs::GetInt("shopcurrency", 0));
  GameObject* result = GameObject::Find("Canvas/Result");
  result->SetActive(false);
  result->SetActive(true);
  EXPECT_EQ(300, engine::PlayerPrefs::GetInt("shopcurrency", 0)) << "shown again, paid once";
}

}  // namespace
}  // namespace online::test
