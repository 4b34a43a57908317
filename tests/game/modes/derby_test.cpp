// The offline derby and free ride on a real arena with real cars: rewards by place, the end however the
// computer cars go out (wrecked before GO, fallen into the kill zone, fewer than asked), the chooser's
// bounds, the stored location, free ride's lose popup; the kill zone; the second package's health watcher.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/AnalyticsSdk.h"
#include "game/modes/BotSpawner.h"
#include "game/modes/DerbyManager.h"
#include "game/modes/InGameGUI.h"
#include "game/modes/derby/DerbyDeathTrigger.h"
#include "game/modes/derby/TarvBot.h"
#include "game/profile/ShopWallet.h"
#include "game/services/Analytics.h"
#include "game/vehicle/gamemode/RCCGameController.h"
#include "game/vehicle/health_damage/CarHealth.h"
#include "scenes/AllScenes.h"
#include "scenes/services/ServiceObjects.h"
#include "tests/game/vehicle/softbody_TestCar.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PhysicsTestUtil.h"

namespace {

using engine::GameObject;
using engine::Loop;

// Matches the whole event name, so a longer name that merely contains it does not count.
bool Logged(const std::string& name) {
  auto names = engine::AnalyticsSdk::LoggedNames();
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Tests call Open, then Start where they want computer cars, then RunToGo. Start and the accessors
// go through the singletons of the loaded scene, so they are of use only after Open.
class DerbyArena : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scenes::RegisterAll();
    scenes::services::AddServiceObjects();
    // Analytics reports ready from its own thread: give it wall time.
    for (int i = 0; i < 400 && !(Analytics::Instance && Analytics::Instance->IsInitialized()); ++i) {
      // At most 400 rounds of 2 ms, roughly 0.8 s plus the frames. Running out of rounds does not
      // fail the test here.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      Frames(1);
    }
  }
  // The test derby (or free ride) loaded and its round frame up to the bots chooser.
  void Open(bool derby, const char* scene = "DerbyEmpty") {
    // Written before the scene loads, so the scene's objects find the mode already stored when
    // they start.
    engine::PlayerPrefs::SetInt("IsDerby", derby ? 1 : 0);
    ASSERT_TRUE(engine::SceneManager::LoadScene(scene));
    Frames(90);
    // Balances are taken after loading and before the round, so tests compare gains and do not
    // depend on what the wallet starts with.
    coins = ShopWallet::Coins();
    crystals = ShopWallet::Crystals();
  }
  // Starts with `bots` computer cars and runs until they are all placed.
  void Start(int bots) {
    DerbyManager* d = DerbyManager::Instance();
    // SetBots takes a step, not a count, hence the difference: with 2 chosen and 3 wanted it gets
    // 1. The result is held between 2 and 4, so a request outside that range would start a
    // different number of cars.
    d->SetBots(bots - d->botsCount);
    d->SetBotsAndStart();
    ASSERT_TRUE(Loop::RunUntil([] { return BotSpawner::Instance()->spawnDone(); }, 10.f));
    Frames(2);  // the last car's first frame
  }
  void RunToGo() { ASSERT_TRUE(Loop::RunUntil([] { return DerbyManager::Instance()->started(); }, 40.f)); }
  // Copies the spawner's list into a new vector on each call, keeping its order, so an index names
  // the same car as long as that list does not change. The pointers do not keep the cars alive.
  static std::vector<CarHealth*> Bots() {
    std::vector<CarHealth*> out;
    for (const auto& h : BotSpawner::Instance()->_carHealths) out.push_back(h.get());
    return out;
  }
  static CarHealth* Player() { return RCCGameController::Instance()->currCar->GetComponent<CarHealth>(); }
  // Repeats a 1000-point hit every 30 frames until the car reports itself wrecked, so no test
  // depends on how much health one hit removes. Nothing else ends the loop.
  static void WreckPlayer() {
    CarHealth* p = Player();
    while (!p->IsCarWrecked()) {
      p->DamageCar(1000.f, nullptr, false);
      Frames(30);
    }
  }
  // An empty reference reads as not shown, which lets RunUntil poll a popup that may not be there
  // yet.
  static bool Shown(const engine::Ref<GameObject>& popup) { return popup && popup->activeSelf(); }
  static std::string Text(const engine::Ref<engine::Text>& t) { return t ? t->text() : "<none>"; }
  int coins = 0;
  int crystals = 0;
};

// One row per finishing place in a round of three computer cars and the player. The place is 4 -
// wreckedFirst: 0 wrecked first means fourth, 3 means the player is the last one left and wins.
struct Place {
  int wreckedFirst;  // computer cars wrecked before the player's car
  // Gains over the balances taken in Open, not wallet totals.
  int coins, crystals;
  const char* event;
};

class DerbyPlaces : public DerbyArena, public ::testing::WithParamInterface<Place> {};

TEST_P(DerbyPlaces, TheDerbyEndsWithThePlaceThePlayerReachedPaidOnce) {
  const Place& p = GetParam();
  Open(true);
  Start(3);
  RunToGo();
  for (int i = 0; i < p.wreckedFirst; ++i) Bots()[static_cast<size_t>(i)]->WreckCar();
  // With all three computer cars out the player has already won, so the car is wrecked only in the
  // losing rows.
  if (p.wreckedFirst < 3) WreckPlayer();
  InGameGUI* gui = InGameGUI::Instance();
  const auto& popup = p.wreckedFirst < 3 ? gui->popupLose : gui->popupWin;
  ASSERT_TRUE(Loop::RunUntil([&] { return Shown(popup); }, 30.f));
  EXPECT_EQ(ShopWallet::Coins() - coins, p.coins);
  EXPECT_EQ(ShopWallet::Crystals() - crystals, p.crystals);
  EXPECT_TRUE(Logged(p.event)) << p.event;
  EXPECT_EQ(Text(p.wreckedFirst < 3 ? gui->loseCoins : gui->winCoins), std::to_string(p.coins));
  // The end of the round freezes game time. The payment checks above already hold at this point,
  // so they need no further game time.
  EXPECT_EQ(engine::Time::timeScale(), 0.f);
  // Whatever comes later pays nothing more: the round has ended.
  DerbyManager::Instance()->Win();
  DerbyManager::Instance()->Lose();
  EXPECT_EQ(ShopWallet::Coins() - coins, p.coins);
}

// The second row, for example, wrecks one computer car first, so the player comes third and gets
// 120 coins and no crystal. Event names are compared exactly, with "st" after each place number.
INSTANTIATE_TEST_SUITE_P(ByPlace, DerbyPlaces,
                         ::testing::Values(Place{0, 60, 0, "4st_Derby_1"}, Place{1, 120, 0, "3st_Derby_1"},
                                           Place{2, 250, 1, "2st_Derby_1"}, Place{3, 500, 3, "1st_Derby_1"}));

TEST_F(DerbyArena, ComputerCarsWreckedBeforeGoCountAndTheDerbyEndsWithoutThem) {
  Open(true);
  Start(3);
  InGameGUI* gui = InGameGUI::Instance();
  ASSERT_FALSE(DerbyManager::Instance()->isGame);
  Bots()[0]->WreckCar();
  // The counter includes the player: three computer cars and the player make 4, and one wreck
  // leaves 3.
  EXPECT_EQ(Text(gui->txtDerby), "3/4");
  RunToGo();
  // The car lost during the countdown must not come back into the list when the round starts.
  EXPECT_EQ(DerbyManager::Instance()->aliveBots.size(), 2u);
  Bots()[1]->WreckCar();
  Bots()[2]->WreckCar();
  // No frame runs between the last wreck and this check, so the end of the round has to follow
  // from the WreckCar call itself.
  EXPECT_FALSE(DerbyManager::Instance()->isGame) << "won";
  ASSERT_TRUE(Loop::RunUntil([&] { return Shown(gui->popupWin); }, 30.f));
}

TEST_F(DerbyArena, AllComputerCarsWreckedBeforeGoWinAtGo) {
  Open(true);
  Start(2);
  // No opponent is left when the countdown ends. The round still has to reach GO, since RunToGo
  // waits for started(), and only then turn into a win.
  for (CarHealth* b : Bots()) b->WreckCar();
  RunToGo();
  ASSERT_TRUE(Loop::RunUntil([] { return Shown(InGameGUI::Instance()->popupWin); }, 30.f));
  // Full first-place pay, the same 500 as in the table of places.
  EXPECT_EQ(ShopWallet::Coins() - coins, 500);
}

TEST_F(DerbyArena, ACarFallenIntoTheKillZoneIsWreckedAndCounted) {
  Open(true);
  Start(2);
  RunToGo();
  // Out over the wall and down: the zone under the arena takes it.
  engine::Rigidbody* body = BotSpawner::Instance()->bots[0].get();
  // The move puts the car straight below the arena, and clearing the velocity lets it drop from
  // rest instead of carrying its driving speed along. The check below reads Bots()[0], so bots and
  // _carHealths must list the cars in the same order.
  body->transform()->SetPosition({0, -20.f, 0});
  body->SetVelocity({0, 0, 0});
  ASSERT_TRUE(Loop::RunUntil([&] { return Bots()[0]->IsCarWrecked(); }, 10.f));
  EXPECT_EQ(DerbyManager::Instance()->aliveBots.size(), 1u);
  // Two computer cars and the player make 3; one lost leaves 2.
  EXPECT_EQ(Text(InGameGUI::Instance()->txtDerby), "2/3");
}

TEST_F(DerbyArena, FewerSpawnPointsThanCarsAreLoggedAndTheDerbyStillEnds) {
  Open(true);
  // Must come between Open, which loads the spawner, and Start, which uses its points.
  BotSpawner::Instance()->SpawnPoints.resize(2);
  Start(4);
  EXPECT_TRUE(log.Contains("[BotSpawner] 4 cars wanted"));
  EXPECT_EQ(Bots().size(), 2u);
  RunToGo();
  for (CarHealth* b : Bots()) b->WreckCar();
  // Four cars were asked for but two exist. The round may wait only for cars that were really
  // spawned, or it would never end.
  EXPECT_FALSE(DerbyManager::Instance()->isGame);
  ASSERT_TRUE(Loop::RunUntil([] { return BotSpawner::Instance()->allBotsCrashed; }, 5.f));
}

TEST_F(DerbyArena, AShortRewardTableIsLoggedAndPaysNothingPastItsEnd) {
  Open(true);
  // The player is wrecked first and so comes fourth, while the coin table has one entry and the
  // crystal table none. Looking up that place must log and pay zero rather than read past the end.
  DerbyManager::Instance()->placeRewards = {500};
  DerbyManager::Instance()->placeGolds = {};
  Start(3);
  RunToGo();
  WreckPlayer();
  ASSERT_TRUE(Loop::RunUntil([] { return Shown(InGameGUI::Instance()->popupLose); }, 30.f));
  EXPECT_TRUE(log.Contains("[DerbyManager] placeRewards has 1 entries"));
  EXPECT_EQ(ShopWallet::Coins(), coins);
  EXPECT_EQ(ShopWallet::Crystals(), crystals);
}

TEST_F(DerbyArena, TheChooserKeepsTwoToFourCars) {
  Open(true);
  DerbyManager* d = DerbyManager::Instance();
  InGameGUI* gui = InGameGUI::Instance();
  // Each pair is a step and the count expected after it, and the steps build on one another. From
  // 4, a step of 5 stays at 4; from there, -9 stops at 2.
  const std::pair<int, int> steps[] = {{-1, 2}, {-1, 2}, {1, 3}, {1, 4}, {1, 4}, {5, 4}, {-9, 2}};
  for (auto [by, count] : steps) {
    d->SetBots(by);
    EXPECT_EQ(d->botsCount, count);
    EXPECT_EQ(Text(gui->botsCountTxt), std::to_string(count));
  }
  // The last step left 2, so this makes 3 computer cars, and with the player the counter reads
  // 4/4.
  d->SetBots(1);
  d->SetBotsAndStart();
  EXPECT_EQ(Text(gui->txtDerby), "4/4");
}

TEST_F(DerbyArena, AStoredLocationOutsideTheMenusListsReadsAsTheFirst) {
  // Stored before Open, because the manager has to meet the bad index while it starts.
  engine::PlayerPrefs::SetInt("CurrentLocation", 99);
  Open(true);
  EXPECT_EQ(DerbyManager::Instance()->currentLocation, 0);
  EXPECT_TRUE(log.Contains("[DerbyManager] stored location 99"));
}

TEST_F(DerbyArena, FreeRideLostWithNoCoinShowsOneCrystalAndPaysNothing) {
  Open(false, "ArenaQuarry");
  RunToGo();
  EXPECT_TRUE(BotSpawner::Instance()->bots.empty());
  WreckPlayer();
  InGameGUI* gui = InGameGUI::Instance();
  ASSERT_TRUE(Loop::RunUntil([&] { return Shown(gui->popupLose); }, 30.f));
  // What the popup shows and what the wallet holds are checked apart: one crystal is displayed,
  // while both balances stay as they were.
  EXPECT_EQ(Text(gui->loseGold), "1");
  EXPECT_FALSE(gui->loseCoins->gameObject()->activeSelf());
  EXPECT_EQ(ShopWallet::Coins(), coins);
  EXPECT_EQ(ShopWallet::Crystals(), crystals);
}

// --- The kill zone on its own -------------------------------------------------------------------

class KillZone : public engine::test::EngineTest {
 protected:
  static CarHealth* Body(const char* name, engine::Vector3 at) {
    GameObject* car = GameObject::Create(name);
    car->transform()->SetPosition(at);
    auto* rb = car->AddComponent<engine::Rigidbody>();
    // Without gravity the body stays where it is put during the seconds of waiting, so only the
    // zone can change its health.
    rb->SetUseGravity(false);
    car->AddComponent<engine::BoxCollider>()->SetSize({2, 1, 4});
    auto* h = car->AddComponent<CarHealth>();
    h->SetOriginalCarHP(100.f);
    return h;
  }
};

TEST_F(KillZone, ArmsAfterFiveAndAHalfSecondsThenHurtsWhatLiesInItButNotDetectors) {
  GameObject* zone = GameObject::Create("KillZone");
  auto* box = zone->AddComponent<engine::BoxCollider>();
  box->SetSize({20, 4, 20});
  // A trigger reports overlaps without pushing bodies out, so the car can lie inside it.
  box->SetIsTrigger(true);
  zone->AddComponent<DerbyDeathTrigger>();
  CarHealth* lying = Body("Car", {0, 0, 0});
  // A computer driver's detector sphere of another car reaching into the zone.
  CarHealth* far = Body("FarCar", {40, 0, 0});
  GameObject* detector = GameObject::Create("Detector", far->transform());
  // The far car stands at x = 40, so a local offset of -38 puts the detector at x = 2, inside the
  // zone's -10 to 10. The car's own box spans 39 to 41 and stays outside. As the detector is a
  // child of that car, a hit on it could be wrongly charged to the car.
  detector->transform()->SetLocalPosition({-38, 0, 0});
  auto* sphere = detector->AddComponent<engine::BoxCollider>();
  sphere->SetSize({1, 1, 1});
  sphere->SetIsTrigger(true);
  // 5.3 s is just short of the 5.5 s delay. The next 0.5 s brings the total to 5.8 s, which leaves
  // about 0.3 s of armed time to wreck the car.
  Loop::RunFor(5.3f);
  EXPECT_EQ(lying->CarHp(), 100.f) << "hurt before it armed";
  Loop::RunFor(0.5f);
  EXPECT_TRUE(lying->IsCarWrecked()) << "a car lying in the zone when it armed";
  EXPECT_EQ(far->CarHp(), 100.f);
  EXPECT_TRUE(log.Contains("damage"));
}

// --- The second package's health watcher ----------------------------------------------------------

class TarvBotTest : public engine::test::EngineTest {};

TEST_F(TarvBotTest, ItsCarCountsAsKilledOnceItsAverageHealthFallsToAFifth) {
  softbody_test::TestCar t = softbody_test::BuildTestCar("Bot", {0, 0, 0});
  t.body->SetUseGravity(false);
  auto* bot = t.root->AddComponent<TarvBot>();
  // One step lets the bot start and take its maximum health from the undamaged car; the baseline
  // must exist before the first hit.
  Loop::StepFrame(engine::Time::fixedDeltaTime());
  const float full = t.damage->CountAverageHealth();
  ASSERT_GT(full, 0.f);
  EXPECT_FLOAT_EQ(bot->maxHealth, full);
  // Damage reported by the damage controller itself, hit after hit.
  for (int i = 0; i < 200 && !bot->isKilled; ++i) {
    // Each round queues one hit and runs the controller's fixed step by hand to process it. The
    // limit of 200 makes a car that never reaches the mark fail the assertion below instead of
    // hanging.
    t.damage->AddDamageToQueue({{0.6f, 0.6f, 2.f}, {0, 0, -80.f}, {0, 0, -1}, 1.f, 1.f});
    t.damage->FixedUpdate();
    if (!bot->isKilled) {
      // While the bot is alive its health must be above a fifth, so the mark can be neither early
      // nor late by a hit.
      EXPECT_GT(bot->health, 0.2f * full);
    }
  }
  ASSERT_TRUE(bot->isKilled);
  EXPECT_LE(bot->health, 0.2f * full);
  const float atDeath = bot->health;
  // Killed is final: even a report of full health must leave both the flag and the stored health
  // alone.
  bot->UpdatePlayerHealth(full);  // a repair after the mark changes nothing
  EXPECT_TRUE(bot->isKilled);
  EXPECT_EQ(bot->health, atDeath);
}

TEST_F(TarvBotTest, TheMarkFallsExactlyAtTheFifth) {
  auto* bot = GameObject::Create("Bot")->AddComponent<TarvBot>();
  // The mark is 0.2 of 100, so 21 is still alive and exactly 20 is killed. The killing value has
  // to come last because the flag does not go back.
  const std::pair<float, bool> cases[] = {{100.f, false}, {21.f, false}, {20.f, true}};
  bot->SetMaxPlayerHealth(100.f);
  for (auto [health, killed] : cases) {
    bot->UpdatePlayerHealth(health);
    EXPECT_EQ(bot->isKilled, killed) << health;
  }
}

}  // namespace

#include "engine/vehicle/secondpackage/VehicleSettings.h"
#include "game/modes/PlayerScript.h"
#include "game/vehicle/softbody/GameController.h"

namespace {

class SecondPackageDerby : public engine::test::EngineTest {};

TEST_F(SecondPackageDerby, TheSceneControllersCarBecomesTheDerbysPlayer) {
  auto settings = engine::secondpackage::VehicleSettings::Get();
  settings->MobilePlatformOverride = false;
  // The prefab must be registered before the next line loads it by the same name.
  engine::Resources::RegisterPrefab("Hatch", [](GameObject& root) { softbody_test::BuildTestCarOn(&root, true); });
  settings->AvailableVehicles = {std::static_pointer_cast<const engine::Prefab>(engine::Resources::Load<engine::Prefab>("Hatch"))};
  engine::test::Ground(200.f);
  engine::PlayerPrefs::SetInt("IsDerby", 1);
  auto* derby = GameObject::Create("DerbyManager")->AddComponent<DerbyManager>();
  auto* gc = GameObject::Create("GameController")->AddComponent<GameController>();
  Frames(1);
  ASSERT_TRUE(gc->PlayerCar1);
  engine::secondpackage::CarController* car = gc->PlayerCar1.get();
  // The derby was given no car here; its player has to be set through the controller that creates
  // the car. The comparison is with the car's rigidbody, not its game object.
  EXPECT_EQ(derby->player.get(), car->RB.get());
  EXPECT_NE(car->GetComponent<PlayerScript>(), nullptr);
}

}  // namespace

#include "engine/vehicle/secondpackage/PursuitAIControl.h"
#include "engine/vehicle/secondpackage/RaceAIControl.h"
#include "game/appflow/online/OnlineMatch.h"
#include "game/modes/derby/BotScripts.h"

namespace {

class DerbyOnline : public engine::test::EngineTest {
 protected:
  struct Online : OnlineMatchHooks {
    bool IsMultiplayer() const override { return true; }
    Kind ModeInMultiplayer() const override { return Kind::Derby; }
    void SwitchToSinglePlayer() override {}
  } online;
  // The hooks are installed globally but live inside this fixture, so they are taken out before
  // the fixture is destroyed. Otherwise later tests would reach a dead object.
  void TearDown() override {
    OnlineMatch::Install(nullptr);
    EngineTest::TearDown();
  }
};

TEST_F(DerbyOnline, TheOfflineDerbyAndItsSpawnerRemoveThemselvesInAnOnlineMatch) {
  OnlineMatch::Install(&online);
  // A Ref reads as empty once its object is destroyed, which is what the checks rely on; a plain
  // pointer would dangle.
  engine::Ref<GameObject> derby = GameObject::Create("DerbyManager");
  derby->AddComponent<DerbyManager>();
  engine::Ref<GameObject> spawner = GameObject::Create("BotSpawner");
  spawner->AddComponent<BotSpawner>();
  Frames(1);
  EXPECT_FALSE(derby);
  EXPECT_FALSE(spawner);
}

class BotBehaviourTest : public engine::test::EngineTest {};

TEST_F(BotBehaviourTest, TheSwitchTurnsOneDriverOnAndTheOtherOffAndLogsAMissingOne) {
  softbody_test::TestCar t = softbody_test::BuildTestCar("Bot", {0, 0, 0});
  BotScripts s;
  s.pursuitControl = t.root->AddComponent<engine::secondpackage::PursuitAIControl>();
  s.raceControl = t.root->AddComponent<engine::secondpackage::RaceAIControl>();
  s.ChangeBotBehaviour(BotBehaviour::Race);
  EXPECT_TRUE(s.raceControl->enabled());
  EXPECT_FALSE(s.pursuitControl->enabled());
  s.ChangeBotBehaviour(BotBehaviour::Pursuit);
  EXPECT_FALSE(s.raceControl->enabled());
  EXPECT_TRUE(s.pursuitControl->enabled());
  EXPECT_FALSE(log.Contains("WTF no control"));
  // Only the race driver is set. The missing pursuit driver must be logged, yet the race driver,
  // switched off by the Pursuit call above, must still come on.
  BotScripts none;
  none.raceControl = s.raceControl;
  none.ChangeBotBehaviour(BotBehaviour::Race);
  EXPECT_TRUE(log.Contains("WTF no control"));
  EXPECT_TRUE(s.raceControl->enabled());
}

}  // namespace
