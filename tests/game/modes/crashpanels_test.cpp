// The derby referee and the crash-test front end's in-level panels.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Loop.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/locale/Localization.h"
#include "engine/services/GameServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/CarAIController.h"
#include "game/appflow/NoInternetPopup.h"
#include "game/appflow/SceneLoader2.h"
#include "game/modes/carcontainer/CarContainer.h"
#include "game/modes/carcontainer/DerbyBotsContainer.h"
#include "game/modes/crashpanels/ExitConfirmPanel.h"
#include "game/modes/crashpanels/GameOverPanel.h"
#include "game/modes/crashpanels/PausePanel.h"
#include "game/modes/crashpanels/RepairButton.h"
#include "game/modes/crashpanels/SlowMoButton.h"
#include "game/modes/crashpanels/StartDerbyPanel.h"
#include "game/modes/trickscore/ScoreCounter.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/profile/oddscripts/SessionData.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/health_damage/CarHealth.h"
#include "scenes/cars/DamageCar.h"
#include "tests/support/AdvertRig.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PhysicsTestUtil.h"

namespace {

using namespace engine;

// The car container as a scene sets it up: its car first, then switched on.
void HoldCar(CarPhysicsController* car) {
  GameObject* holder = GameObject::Create("CarContainer");
  holder->SetActive(false);
  // Without a player spawn point the car takes the container's pose, so the container stands where
  // the car already is and leaves it in place.
  holder->transform()->SetPosition(car->transform()->position());
  holder->AddComponent<CarContainer>()->currCarControllerV3 = car;
  holder->SetActive(true);
}

// A full derby level: a player car, a registered computer car, two places for computer cars, the
// referee and the result panel. Its tests drive the round through the referee and read the outcome
// from the panel and the profile's money.
class DerbyTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scenes::cars::RegisterCarResources();
    engine::test::Ground(400.f);
    scenes::cars::CarOptions bot;
    // The tag tells computer cars from the player's, and they go without the script that marks the
    // player.
    bot.tag = "AI";
    bot.withPlayerScript = false;
    // The options are captured by value, because the prefab is built when a round spawns its cars,
    // long after SetUp has returned.
    Resources::RegisterPrefab("BOT", [bot](GameObject& root) {
      scenes::cars::BuildCar(root, bot, [](GameObject& g) -> engine::CarController* { return g.AddComponent<CarPhysicsController>(); });
    });
    auto* proxy = GameObject::Create("SpawnPoints")->AddComponent<SpawnPointProxy>();
    for (float x : {-30.f, 30.f}) {
      GameObject* p = GameObject::Create("BotSpawn");
      p->transform()->SetPosition({x, 1, 60});
      // Just the bot list is filled. The player keeps the pose HoldCar gives it, 60 units away
      // from both points.
      proxy->botSpawnPosition.emplace_back(p->transform());
    }
    GameObject* root = GameObject::Create("Sedan");
    root->transform()->SetPosition({0, 1, 0});
    scenes::cars::BuildCar(root[0], {}, [this](GameObject& g) -> engine::CarController* {
      player = g.AddComponent<CarPhysicsController>();
      return player;
    });
    // The car is held before the referee is created, so there is a player for the computer cars to
    // chase.
    HoldCar(player);
    derby = GameObject::Create("DerbyBotsContainer")->AddComponent<DerbyBotsContainer>();
    derby->freeForAllBots = {"BOT"};
    panel = MakeGameOverPanel();
    Frames(2);
    // Read last, so that later differences show what the round paid and nothing from the setup.
    money0 = GameData::Money();
  }
  // Can be called again for a second panel, as the trial test does, since a panel pays just once.
  // All its parts are children of one object, so destroying that object removes the whole panel.
  GameOverPanel* MakeGameOverPanel() {
    GameObject* g = GameObject::Create("GameOver");
    auto* p = g->AddComponent<GameOverPanel>();
    auto text = [g](const char* name) { return GameObject::Create(name, g->transform())->AddComponent<Text>(); };
    p->RewardMoneyText = text("Money");
    p->RewardSPText = text("Experience");
    p->DoubledMoneyText = text("DoubledMoney");
    p->DoubledSPText = text("DoubledSP");
    p->TitleText = text("Title");
    p->RetryButton = GameObject::Create("Retry", g->transform());
    p->ContinueButton = GameObject::Create("Continue", g->transform());
    p->DoubleRewardButton = GameObject::Create("DoubleReward", g->transform());
    p->DoubledRewardText = GameObject::Create("Doubled", g->transform());
    return p;
  }
  static void Seconds(float s) {
    // Counts frames of 1/60 s before time scaling: 5.1 s is 306 frames whatever the time scale.
    // This lets a test wait through slow motion or a pause.
    int frames = static_cast<int>(std::lround(s * 60.f));
    for (int i = 0; i < frames; ++i) Loop::StepFrame(1.f / 60.f);
  }
  void WreckAll() {
    for (auto& h : derby->carHealths()) {
      // An entry turns null when its car has been destroyed.
      if (h) h->WreckCar();
    }
  }
  SessionData* TrialSession(int index, float reward) {
    auto* s = GameObject::Create("SessionData")->AddComponent<SessionData>();
    // Fills all 15 trials alike, each with one computer car, so the index matters just for the
    // stars and for being the last trial.
    s->derbyTrialDatas.resize(15);
    for (auto& t : s->derbyTrialDatas) t = {0, "Derby", {"BOT"}, reward};
    s->IsStartDerbyTrial = true;
    s->DerbyTrial2StartIndex = index;
    return s;
  }

  CarPhysicsController* player = nullptr;
  DerbyBotsContainer* derby = nullptr;
  GameOverPanel* panel = nullptr;
  float money0 = 0;
};

TEST_F(DerbyTest, TheRoundClockCountsGameTimeOnlyBetweenStartAndEnd) {
  EXPECT_EQ(derby->BotsCount, 2);
  Seconds(1.f);
  EXPECT_FLOAT_EQ(derby->time, 0.f) << "idle until the start";
  derby->StartBots();
  Seconds(1.f);
  // One second at full speed and one at half speed make 1.5 s of game time. The second after
  // SetEndGame must add nothing.
  Time::SetTimeScale(0.5f);
  Seconds(1.f);
  Time::SetTimeScale(1.f);
  derby->SetEndGame();
  Seconds(1.f);
  EXPECT_NEAR(derby->time, 1.5f, 0.05f);
  EXPECT_FALSE(derby->AllBotsCrashed());
}

TEST_F(DerbyTest, WithTheNewerLoaderTheRoundCycleWaitsForTheSceneToBeReady) {
  // The referee from SetUp was created without a loader, so it is replaced by one that finds the
  // loader in place.
  Destroy(derby->gameObject());
  GameObject::Create("SceneLoader2")->AddComponent<SceneLoader2>();
  derby = GameObject::Create("DerbyBotsContainer")->AddComponent<DerbyBotsContainer>();
  Frames(1);
  derby->StartBots();
  Seconds(0.5f);
  ASSERT_NE(SceneLoader2::Instance(), nullptr);
  // The loader may become ready within the half second, and then the clock may rightly have
  // started. The zero is therefore checked just while it is still not ready.
  if (!SceneLoader2::Instance()->IsSceneReady()) {
    EXPECT_FLOAT_EQ(derby->time, 0.f) << "not before the scene is ready";
  }
  ASSERT_TRUE(Loop::RunUntil([] { return SceneLoader2::Instance()->IsSceneReady(); }, 5.f));
  Seconds(1.f);
  EXPECT_GT(derby->time, 0.9f) << "the round clock runs once it is";
}

TEST_F(DerbyTest, StartBotsSpawnsTheChosenComputerCarsChasingThePlayer) {
  derby->BotsCount = 2;
  derby->StartBots();
  Frames(2);
  ASSERT_EQ(derby->carHealths().size(), 2u);
  for (const auto& h : derby->carHealths()) {
    ASSERT_TRUE(h);
    EXPECT_EQ(h->gameObject()->tag(), "AI");
    auto* driver = h->GetComponent<CarAIController>();
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->navigatorType, CarAIController::AIType::ChaseTarget);
    EXPECT_EQ(driver->targetChase.get(), player->transform());
    // Both points share z = 60 and differ in x, so this holds whichever point a car was given.
    EXPECT_NEAR(h->transform()->position().z, 60.f, 1.f) << "on a bot spawn point";
  }
  EXPECT_EQ(derby->botsCrashed, 0);
}

TEST_F(DerbyTest, AllBotsWreckedSlowTimeThenOpenTheWinPanelPaidByTheFormulaOnce) {
  derby->StartBots();
  Seconds(2.f);
  WreckAll();
  Frames(2);
  EXPECT_TRUE(derby->AllBotsCrashed());
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
  // Kept now, because the reward is worked out from the clock as it stood when the last car was
  // wrecked.
  const float roundTime = derby->time;
  EXPECT_NEAR(roundTime, 2.f, 0.1f);
  // At a time scale of 0.2 these 5.1 s move game time by about 1.02 s, after which the game stands
  // still and the panel is open.
  Seconds(5.1f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.f);
  ASSERT_TRUE(panel->shown());
  // Each wrecked car counts 200 and each second of the round 1, and the sum is doubled. Two cars
  // in about 2 s give 2 * (400 + 2) = 804.
  const float pay = 2.f * (200.f * 2.f + roundTime);
  EXPECT_NEAR(GameData::Money() - money0, pay, 0.01f);
  EXPECT_NEAR(panel->moneyReward, pay, 0.01f);
  EXPECT_EQ(panel->RewardMoneyText->text(), "x " + std::to_string(static_cast<int>(std::lround(pay))));
  // The panel shows the doubled sum beforehand, next to the plain one, before a video has been
  // watched.
  EXPECT_EQ(panel->DoubledMoneyText->text(), "x " + std::to_string(static_cast<int>(std::lround(2.f * pay))));
  EXPECT_TRUE(panel->RetryButton->activeSelf());
  EXPECT_FALSE(panel->ContinueButton->activeSelf());
  EXPECT_TRUE(PlayerPrefs::HasKey("SavedValues"));
  // The panel is already open, so a repeated call must change no money.
  panel->Show(true);
  EXPECT_NEAR(GameData::Money() - money0, pay, 0.01f) << "shown once, paid once";
}

TEST_F(DerbyTest, ADestroyedComputerCarCountsAsOutOfTheRound) {
  derby->BotsCount = 1;
  derby->StartBots();
  Frames(2);
  // Destroyed without being wrecked first, as a car that vanishes must not keep the round open for
  // ever.
  Destroy(derby->carHealths().front()->gameObject());
  Frames(2);
  EXPECT_EQ(derby->botsCrashed, 1);
  EXPECT_TRUE(derby->AllBotsCrashed());
}

TEST_F(DerbyTest, AWreckedPlayerEndsTheRoundWithTheLostPanel) {
  derby->StartBots();
  Seconds(1.f);
  // The player is wrecked while both computer cars still run, so the round has to end without
  // AllBotsCrashed turning true.
  player->GetComponent<CarHealth>()->WreckCar();
  Seconds(5.5f);
  ASSERT_TRUE(panel->shown());
  EXPECT_FALSE(derby->AllBotsCrashed());
  EXPECT_FALSE(derby->gameInProgress());
  EXPECT_TRUE(panel->RetryButton->activeSelf());
}

TEST_F(DerbyTest, ADerbyTrialPaysTwiceItsRewardOnTheFirstWinOnly) {
  struct Case {
    int index;
    int storedStars;
    float extra;
    // Trial 0 has a successor and offers the next one. Trial 14 is the last of the 15, so it
    // offers a retry instead.
    bool retry, next;
  } cases[] = {{0, 0, 600.f, false, true}, {0, 3, 0.f, false, true}, {14, 0, 600.f, true, false}};
  for (const Case& c : cases) {
    SessionData* session = TrialSession(c.index, 300.f);
    // Three stored stars mean the trial was won before. The second case therefore gets the plain
    // 420, while the others get 420 + 600.
    GameData::SetDerbyTrialStarsCount(c.index, c.storedStars);
    GameOverPanel* p = MakeGameOverPanel();
    derby->StartBots();
    EXPECT_EQ(derby->BotsCount, 1) << "the trial's computer cars";
    Frames(1);
    // The result is written straight into the referee, after one frame, so that the pay can be
    // computed exactly.
    derby->botsCrashed = 1;
    derby->time = 10.f;
    const float before = GameData::Money();
    p->Show(true);
    // One car and 10 s give 2 * 210 = 420, and the first win adds twice the trial's 300.
    EXPECT_NEAR(GameData::Money() - before, 2.f * (200.f + 10.f) + c.extra, 0.01f) << c.index << "/" << c.storedStars;
    EXPECT_EQ(GameData::GetDerbyTrialStarsCount(c.index), 3);
    EXPECT_EQ(p->RetryButton->activeSelf(), c.retry);
    EXPECT_EQ(p->ContinueButton->activeSelf(), c.next);
    // The session and the panel are removed, with a frame to finish it, so that the next case does
    // not meet the old ones.
    Destroy(session->gameObject());
    Destroy(p->gameObject());
    Frames(1);
  }
}

TEST_F(DerbyTest, ATestDriveOutsideATrialOffersNeitherRetryNorNextTrial) {
  GameData::SetIsTestDrive(true);
  panel->Show(false);
  EXPECT_FALSE(panel->RetryButton->activeSelf());
  EXPECT_FALSE(panel->ContinueButton->activeSelf());
}

TEST_F(DerbyTest, TheLevelsTrickScoreJoinsTheResultAndTheVideoPaysItAllOnceMore) {
  // The video needs a reachable network and running adverts, both set up before the panel opens.
  Reachability::Set(NetworkReachability::ReachableViaLocalAreaNetwork);
  test_support::StartAdverts();
  auto* counter = player->gameObject()->AddComponent<ScoreCounter>();
  Frames(1);
  // Different amounts for money and experience, so a mix-up of the two would show in the texts.
  counter->MoneyScore = 120.f;
  counter->SPscore = 100.f;
  derby->botsCrashed = 1;
  derby->time = 5.f;
  panel->Show(true);
  const float afterShow = GameData::Money();
  // One car and 5 s give 2 * 205 = 410. The trick score adds 120 to the money and 100 to the
  // experience, which makes 530 and 510.
  EXPECT_EQ(panel->RewardMoneyText->text(), "x 530");
  EXPECT_EQ(panel->RewardSPText->text(), "x 510");
  panel->DoubleReward();
  test_support::PlayOutVideo();
  EXPECT_TRUE(panel->RewardDoubled);
  // The video pays the same 530 a second time, trick score included, so the text ends at 1060.
  EXPECT_NEAR(GameData::Money() - afterShow, 530.f, 0.01f);
  EXPECT_EQ(panel->RewardMoneyText->text(), "x 1060");
  // The button and the doubled mark are given frames to change after the reward.
  Frames(2);
  EXPECT_FALSE(panel->DoubleRewardButton->activeSelf());
  EXPECT_TRUE(panel->DoubledRewardText->activeSelf());
}

TEST_F(DerbyTest, StartPanelChoosesOneToThreeComputerCars) {
  GameObject* g = GameObject::Create("StartDerby");
  auto* start = g->AddComponent<StartDerbyPanel>();
  start->enemiesCountText = GameObject::Create("Count", g->transform())->AddComponent<Text>();
  start->minusEnemyButton = GameObject::Create("Minus", g->transform())->AddComponent<Button>();
  start->plusEnemyButton = GameObject::Create("Plus", g->transform())->AddComponent<Button>();
  Frames(1);
  EXPECT_FALSE(player->canControl) << "the car waits for the start";
  struct Step {
    bool plus;
    int count;
    // The count starts at 2. Two presses of plus give 3 and stay there, and three of minus give 2,
    // then 1, and stay there. At each end the button that leads further is off.
    bool minusOn, plusOn;
  } steps[] = {{true, 3, true, false}, {true, 3, true, false}, {false, 2, true, true}, {false, 1, false, true},
               {false, 1, false, true}};
  for (const Step& s : steps) {
    s.plus ? start->PlusEnemyButtonClick() : start->MinusEnemyButtonClick();
    EXPECT_EQ(derby->BotsCount, s.count);
    EXPECT_EQ(start->enemiesCountText->text(), std::to_string(s.count));
    EXPECT_EQ(start->minusEnemyButton->interactable(), s.minusOn);
    EXPECT_EQ(start->plusEnemyButton->interactable(), s.plusOn);
  }
  start->StartDerby();
  EXPECT_TRUE(player->canControl);
  EXPECT_TRUE(derby->gameInProgress());
  // The steps ended at a count of 1, so one car is spawned although the round's default is two.
  EXPECT_EQ(derby->carHealths().size(), 1u);
  EXPECT_FALSE(g->activeSelf());
}

// For panels that need no derby. Seconds counts real frame time here as well, so waits still pass
// while the game is paused.
class PanelsTest : public engine::test::EngineTest {
 protected:
  static void Seconds(float s) {
    int frames = static_cast<int>(std::lround(s * 60.f));
    for (int i = 0; i < frames; ++i) Loop::StepFrame(1.f / 60.f);
  }
};

TEST_F(PanelsTest, PauseStopsTheGameOrSlowsItAndContinueRunsItAgain) {
  struct Case {
    bool small;
    // The time scale expected during the pause: a full stop, or a slow crawl of 0.05 when
    // scaleIsSmall is set.
    float paused;
  } cases[] = {{false, 0.f}, {true, 0.05f}};
  // Made once, outside the loop, as both pause panels open the same question.
  auto* exit = GameObject::Create("ExitConfirm")->AddComponent<ExitConfirmPanel>();
  exit->Title = GameObject::Create("Title", exit->transform())->AddComponent<Text>();
  for (const Case& c : cases) {
    auto* pause = GameObject::Create("PausePanel")->AddComponent<PausePanel>();
    pause->scaleIsSmall = c.small;
    // The panel hides itself while being created, before a frame has run.
    EXPECT_FALSE(pause->gameObject()->activeSelf()) << "hidden until opened";
    pause->Show();
    EXPECT_FLOAT_EQ(Time::timeScale(), c.paused);
    EXPECT_TRUE(PlayerPrefs::HasKey("SavedValues")) << "the profile is saved on pause";
    pause->MenuButton();
    EXPECT_TRUE(exit->gameObject()->activeSelf()) << "menu asks first";
    EXPECT_EQ(exit->Title->text(), Localization::Text("exitpanel_returngarage"));
    // Answering no closes the question alone, so the pause below it still has to be ended by its
    // own button.
    exit->ConfirmExit(false);
    EXPECT_FALSE(exit->gameObject()->activeSelf());
    pause->ContinueButton();
    // Back to full speed from either pause, whether time stood still or crawled.
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
    EXPECT_FALSE(pause->gameObject()->activeSelf());
    Destroy(pause->gameObject());
    Frames(1);
  }
}

TEST_F(PanelsTest, SlowMotionLastsTenRealSecondsOrUntilPressedAgainAndWaitsOutAPause) {
  GameObject* g = GameObject::Create("SlowMo");
  auto* slow = g->AddComponent<SlowMoButton>();
  slow->SlowMoImageActive = GameObject::Create("Fill", g->transform())->AddComponent<Image>();
  slow->SlowMoTextActive = GameObject::Create("Mark", g->transform())->AddComponent<Image>();
  slow->SlowMoButtonClick();
  EXPECT_FLOAT_EQ(Time::timeScale(), SlowMoButton::kSlowMoScale);
  EXPECT_TRUE(slow->SlowMoImageActive->enabled());
  Seconds(5.f);
  // Five of ten seconds have passed, so half the ring is left. In slowed game time it would still
  // be much fuller.
  EXPECT_NEAR(slow->SlowMoImageActive->fillAmount(), 0.5f, 0.01f) << "drains in real time";
  Time::SetTimeScale(0.f);  // paused
  // With the 5 s before it, this pause runs past the ten-second mark, and the time scale still has
  // to stay at 0.
  Seconds(8.f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.f) << "a pause is not ended by the slow motion";
  // The pause is ended by hand, back to the slow speed it interrupted.
  Time::SetTimeScale(SlowMoButton::kSlowMoScale);
  // Outside the pause, 5 s and 5.1 s come to 10.1 s, just past the limit.
  Seconds(5.1f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
  EXPECT_FALSE(slow->slowMoActive());
  EXPECT_FALSE(slow->SlowMoImageActive->enabled());
  slow->SlowMoButtonClick();
  slow->SlowMoButtonClick();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.f) << "a second press ends it";
}

TEST_F(PanelsTest, RepairPaysWithAVideoAndRepairsTheHeldCarOnly) {
  scenes::cars::RegisterCarResources();
  engine::test::Ground(100.f);
  GameObject* root = GameObject::Create("Sedan");
  root->transform()->SetPosition({0, 1, 0});
  CarPhysicsController* car = nullptr;
  scenes::cars::BuildCar(*root, {}, [&car](GameObject& g) -> engine::CarController* {
    car = g.AddComponent<CarPhysicsController>();
    return car;
  });
  // The repair button is given no car, so it has to find this one through the container.
  HoldCar(car);
  GameObject* popupHolder = GameObject::Create("NoInternet");
  auto* offline = popupHolder->AddComponent<NoInternetPopup>();
  offline->popup = GameObject::Create("Popup", popupHolder->transform());
  offline->popup->SetActive(false);
  // Lets the car come to rest before its full health is read.
  Frames(30);
  auto* health = root->GetComponent<CarHealth>();
  const float full = health->CarHp();
  // Both health and nitro are lowered, since the repair has to fill both.
  health->SetCarHp(full / 4.f);
  car->NoS = 0.f;
  auto* repair = GameObject::Create("Repair")->AddComponent<RepairButton>();

  // Offline comes first, when the click must open the popup and leave the health at a quarter.
  Reachability::Set(NetworkReachability::NotReachable);
  repair->RepairButtonClick();
  EXPECT_TRUE(offline->popup->activeSelf()) << "no internet: the popup, no repair";
  EXPECT_FLOAT_EQ(health->CarHp(), full / 4.f);

  Reachability::Set(NetworkReachability::ReachableViaLocalAreaNetwork);
  test_support::StartAdverts();
  repair->canLaunch = false;
  repair->RepairButtonClick();
  // Played out even though no repair is due, so a reward granted in spite of canLaunch would show
  // in the health.
  test_support::PlayOutVideo();
  EXPECT_FLOAT_EQ(health->CarHp(), full / 4.f) << "not while it cannot launch";
  repair->canLaunch = true;
  repair->RepairButtonClick();
  test_support::PlayOutVideo();
  EXPECT_FLOAT_EQ(health->CarHp(), full);
  EXPECT_FLOAT_EQ(car->NoS, car->NoSFull);
}

}  // namespace
