// The mission canvas and its panels: the clock and limit texts, the start panel's doubled rewards, the
// result panel's time stop and doubling video, its buttons, and the free-mode start panel's counts.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/services/AdMediationSdk.h"
#include "engine/services/AnalyticsSdk.h"
#include "engine/services/EngineAnalytics.h"
#include "engine/services/GameServices.h"
#include "engine/ui/CanvasGroup.h"
#include "game/appflow/NoAdsLoaded.h"
#include "game/appflow/NoInternetPopup.h"
#include "game/appflow/sceneloader/SceneLoader.h"
#include "game/foundation/utils/GameTexts.h"
#include "game/modes/MissionCanvas.h"
#include "game/modes/missioncanvas/FinishMissionPanel.h"
#include "game/modes/missioncanvas/StartFreemodePanel.h"
#include "game/modes/missioncanvas/StartMissionPanel.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/profile/oddscripts/SessionData.h"
#include "game/services/AdsManager.h"
#include "game/services/Analytics.h"
#include "tests/game/modes/FreeModeRig.h"
#include "tests/support/AdvertRig.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using namespace freemode_test;

// Drives a mission from its start panel to its result panel and on to the next scene, checking
// texts, money, time scale and logged events. A build function puts the services into each
// registered scene and adds the mission, canvas and both panels only in Map. Tests open the panels
// through the mission itself, and read their labels by object path, so label names and paths must
// match. The result panel slows and then stops game time, so its later steps are awaited in real
// frames. The free-mode start panel is built by hand in its own test.
engine::Text* Label(const std::string& name, engine::Transform* parent = nullptr) {
  return GameObject::Create(name, parent)->AddComponent<engine::Text>();
}

TEST(MissionCanvasTexts, TheClockCutsHundredthsAndDropsHoursAndLimitsAreWholeSeconds) {
  // The text is minutes, seconds and hundredths. 75.437 s gives 01:15:43 with the rest cut off,
  // 59.999 s stays at 00:59:99 instead of rounding up to a minute, and 3675.437 s loses its whole
  // hour and reads like the first.
  for (auto [seconds, text] : {std::pair{75.437f, "01:15:43"}, {0.f, "00:00:00"}, {3675.437f, "01:15:43"},
                               {59.999f, "00:59:99"}}) {
    EXPECT_EQ(MissionCanvas::DurationText(seconds), text) << seconds;
  }
  // Limits are whole seconds, so the last pair is 00 each time: 90 gives one minute and thirty
  // seconds.
  for (auto [seconds, text] : {std::pair{90, "01:30:00"}, {5, "00:05:00"}, {600, "10:00:00"}}) {
    EXPECT_EQ(MissionCanvas::LimitText(seconds), text) << seconds;
  }
}

// Holds the mission and result panel of the Map scene loaded last; both pointers are renewed by
// each load of Map and must not be used once another scene has replaced it.
class MissionPanelsTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    test_support::ResetServiceStandIns();
    InstallGameTexts();
    for (const char* scene : {"Map", "Garage", "NEWFREEMODE"}) {
      // The function is run at every load, so scenes reached through the panel's buttons get their
      // services too.
      engine::SceneManager::Register(scene, [this](engine::Scene& s) { Build(s.name()); });
    }
    ASSERT_TRUE(engine::SceneManager::LoadScene("Map"));
    Frames(2);
  }
  void TearDown() override {
    // The advert manager is reset before the base fixture takes the engine down, so its state does
    // not reach the next test.
    AdsManager::ResetForTests();
    EngineTest::TearDown();
  }
  void Build(const std::string& scene) {
    Services();
    GameObject::Create("SceneLoader")->AddComponent<SceneLoader>();
    GameObject::Create("Analytics")->AddComponent<Analytics>();
    auto* offline = GameObject::Create("NoInternet")->AddComponent<NoInternetPopup>();
    offline->popup = GameObject::Create("Popup", offline->transform());
    offline->popup->SetActive(false);
    GameObject* notice = GameObject::Create("NoAds");
    notice->AddComponent<NoAdsLoaded>()->canvasGroup = notice->AddComponent<engine::CanvasGroup>();
    // The other scenes are only destinations and need no mission or canvas.
    if (scene != "Map") return;
    HeldPlayerCar();
    auto* container = GameObject::Create("Missions")->AddComponent<MissionsContainer>();
    // The limits are 90 s for two stars and 45 s for three, so the 50 s used by several tests
    // earns two stars and the reward of 250.
    mission = AddMission(container, {.id = 12, .time2 = 90, .time3 = 45, .reward1 = 100, .reward2 = 250, .reward3 = 400});
    auto* canvas = GameObject::Create("MissionCanvas")->AddComponent<MissionCanvas>();
    GameObject* hud = GameObject::Create("Hud", canvas->transform());
    canvas->Things2Hide = {hud};
    auto* start = GameObject::Create("StartMissionPanel", canvas->transform())->AddComponent<StartMissionPanel>();
    // Each label is stored in its panel field through a pointer and named after that field; the
    // tests find it again by that name.
    for (auto [field, name] : {std::pair{&start->Title, "Title"}, {&start->Time1, "Time1"}, {&start->Time2, "Time2"},
                               {&start->Time3, "Time3"}, {&start->Reward1, "Reward1"}, {&start->Reward2, "Reward2"},
                               {&start->Reward3, "Reward3"}}) {
      *field = Label(name, start->transform());
    }
    // The panel is switched off once its labels are set, so it is seen only when the mission opens
    // it.
    start->gameObject()->SetActive(false);
    canvas->StartMissionPanel = start;
    auto* result = GameObject::Create("FinishMissionPanel", canvas->transform())->AddComponent<FinishMissionPanel>();
    result->PlayerTimeText = Label("Time", result->transform());
    result->PlayerRewardText = Label("Reward", result->transform());
    result->StarOn = engine::Sprite::Create("StarFull");
    result->StarOff = engine::Sprite::Create("StarEmpty");
    result->Star1 = GameObject::Create("Star1", result->transform())->AddComponent<engine::Image>();
    result->Star2 = GameObject::Create("Star2", result->transform())->AddComponent<engine::Image>();
    result->Star3 = GameObject::Create("Star3", result->transform())->AddComponent<engine::Image>();
    result->DoubleRewardButton = GameObject::Create("DoubleReward", result->transform());
    result->DoubledRewardText = GameObject::Create("Doubled", result->transform());
    result->gameObject()->SetActive(false);
    canvas->FinishMissionPanel = result;
    panel = result;
  }
  // Mission 12 driven to its finish in `seconds`.
  void Finish(float seconds) {
    // The steps must keep this order: the mission is prepared, started and left to run a little
    // over three seconds before it can be finished.
    mission->PreStartMission();
    mission->StartMission();
    Frames(3 * 60 + 5);
    // Overwriting the clock after those frames makes the result depend on the given seconds alone,
    // not on how long the run took.
    mission->time = seconds;
    mission->PlayerEnteredCheckPoint();
  }
  static std::string Text(const char* path) { return GameObject::Find(path)->GetComponent<engine::Text>()->text(); }
  MissionController* mission = nullptr;
  FinishMissionPanel* panel = nullptr;
};

TEST_F(MissionPanelsTest, TheStartPanelShowsTheLimitsAndTheDoubledRewards) {
  mission->PreStartMission();
  // Find returns only active objects, so finding a path also tells whether it is shown.
  EXPECT_TRUE(GameObject::Find("MissionCanvas/StartMissionPanel"));
  EXPECT_FALSE(GameObject::Find("MissionCanvas/Hud")) << "the driving HUD hides behind the panel";
  EXPECT_EQ(Text("MissionCanvas/StartMissionPanel/Title"), "Trial 12");
  // The first star has no time limit, only reaching the end, so its label is a word instead of a
  // clock.
  EXPECT_EQ(Text("MissionCanvas/StartMissionPanel/Time1"), "End");
  EXPECT_EQ(Text("MissionCanvas/StartMissionPanel/Time2"), "01:30:00");
  EXPECT_EQ(Text("MissionCanvas/StartMissionPanel/Time3"), "00:45:00");
  // The panel shows twice the mission's own rewards: 100, 250 and 400 become 200, 500 and 800.
  EXPECT_EQ(Text("MissionCanvas/StartMissionPanel/Reward1"), "200");
  EXPECT_EQ(Text("MissionCanvas/StartMissionPanel/Reward2"), "500");
  EXPECT_EQ(Text("MissionCanvas/StartMissionPanel/Reward3"), "800");
  GameObject::Find("MissionCanvas/StartMissionPanel")->GetComponent<StartMissionPanel>()->StartMissionButton();
  EXPECT_FALSE(GameObject::Find("MissionCanvas/StartMissionPanel"));
  EXPECT_TRUE(GameObject::Find("MissionCanvas/Hud"));
}

TEST_F(MissionPanelsTest, TheResultStopsTimeAfterASecondAndOffersTheVideoFromTheSecond) {
  // 50 s is within the 90 s limit but over the 45 s one, which gives two full stars, an empty
  // third and 2 x 250 = 500.
  Finish(50.f);
  EXPECT_EQ(Text("MissionCanvas/FinishMissionPanel/Time"), "Your time: 00:50:00");
  EXPECT_EQ(Text("MissionCanvas/FinishMissionPanel/Reward"), "500");
  EXPECT_EQ(panel->Star2->spriteName(), "StarFull");
  EXPECT_EQ(panel->Star3->spriteName(), "StarEmpty");
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
  // The wait runs in real time: 55 frames are just under a second, and ten more pass it. Counted
  // in game time at a tenth of the speed, it would take 600 frames.
  Frames(55);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
  EXPECT_FALSE(panel->DoubleRewardButton->activeSelf());
  Frames(10);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.f) << "stopped one real second after it opened";
  // Game time now stands still, so the button can appear only if its delay also ignores the time
  // scale.
  Frames(60);
  EXPECT_TRUE(panel->DoubleRewardButton->activeSelf());
  auto sent = engine::EngineAnalytics::Sent();
  EXPECT_NE(std::find(sent.begin(), sent.end(), "FinishMissionPanel.ShowFinishMissionPanel() : 12"), sent.end());
}

TEST_F(MissionPanelsTest, TheVideoPaysTheRewardOnceMoreAndOnlyOnce) {
  // The adverts are started before the mission ends, so a video is ready by the time the result
  // panel offers one.
  test_support::StartAdverts()->autoUseRewardEvents = true;
  GameData::SetMoney(0.f);
  Finish(50.f);  // two stars: 2 x 250
  Frames(3 * 60);
  panel->DoubleReward();
  test_support::PlayOutVideo();
  // A new video has to be ready before the second try, otherwise that try could fail for lack of a
  // video and prove nothing about paying only once.
  engine::Loop::RunUntil([] { return AdsManager::IsRewardedAvailable(); }, 10.f);
  panel->DoubleReward();
  test_support::PlayOutVideo();
  Frames(90);
  EXPECT_TRUE(panel->RewardDoubled);
  // The finish pays 500 and the first video another 500; a second doubling would bring 1500.
  EXPECT_FLOAT_EQ(GameData::Money(), 1000.f) << "paid twice in all, four times the base";
  EXPECT_EQ(Text("MissionCanvas/FinishMissionPanel/Reward"), "1000");
  EXPECT_FALSE(panel->DoubleRewardButton->activeSelf());
  EXPECT_TRUE(panel->DoubledRewardText->activeSelf());
  auto names = engine::AnalyticsSdk::LoggedNames();
  // The event is counted rather than just looked for, so a second log entry would fail the test.
  EXPECT_EQ(std::count(names.begin(), names.end(), "ad_finishMission_doubleReward"), 1);
}

TEST_F(MissionPanelsTest, OfflineTheVideoIsNotAskedForAndNothingIsPaid) {
  test_support::StartAdverts();
  GameData::SetMoney(0.f);
  Finish(50.f);
  Frames(3 * 60);
  // The connection is cut only now, with adverts running and the panel open, so being offline is
  // the one reason for the refusal.
  engine::Reachability::Set(engine::NetworkReachability::NotReachable);
  panel->DoubleReward();
  EXPECT_TRUE(NoInternetPopup::Instance->shown());
  EXPECT_FALSE(engine::AdMediationSdk::IsShowing());
  // Reachability is shared by the whole engine, so it is put back before the remaining checks.
  engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // The 500 is the mission's own pay, and the button stays so that the player can try again.
  EXPECT_FLOAT_EQ(GameData::Money(), 500.f);
  EXPECT_TRUE(panel->DoubleRewardButton->activeSelf());
}

TEST_F(MissionPanelsTest, ContinueGoesToTheNextTrialUntilTheLastThenToTheGarage) {
  struct Case {
    int playing;
    const char* scene;
    int next;
  };
  // Trial 12 leads to 13 in free mode; 51 is the last career trial, so it leads to the garage and
  // the number stays at 51.
  for (Case c : {Case{12, "NEWFREEMODE", 13}, Case{51, "Garage", 51}}) {
    SCOPED_TRACE(c.playing);
    // The previous pass ended in another scene, so Map is loaded again to get a new mission and
    // panel.
    ASSERT_TRUE(engine::SceneManager::LoadScene("Map"));
    Frames(2);
    // The event is stored here and sent when the player continues, which is why it is looked for
    // only after the scene change.
    GameData::SetCurrentMissionEndAnalyticsEvent("task_career_end_1_" + std::to_string(c.playing));
    Finish(10.f);
    // The trial number is set after the finish and just before the button, which works out the
    // next trial from it.
    SessionData::Instance->Mission2Start = c.playing;
    panel->ContinueButton();
    EXPECT_TRUE(engine::Loop::RunUntil([&] { return engine::SceneManager::GetActiveScene().name() == c.scene; }, 10.f));
    EXPECT_EQ(SessionData::Instance->Mission2Start, c.next);
    // The result panel had lowered the time scale; left that way, the next scene would run slowed
    // or stand still.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
    auto names = engine::AnalyticsSdk::LoggedNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "task_career_end_1_" + std::to_string(c.playing)), names.end());
  }
}

TEST_F(MissionPanelsTest, TheFreeModePanelCountsTheCareerAndTheMapsCoins) {
  // Trials are counted, not stars: three trials with two stars each must show 3, not 6.
  for (int id : {1, 7, 51}) GameData::SetTrialStarsCount(id, 2);
  GameData::SetTrialStarsCount(52, 3);  // not a career trial
  // The key ends in the name of the active scene, Map, which is how the panel finds this map's
  // coins.
  engine::PlayerPrefs::SetInt("coins_collected_on_map_Map", 4);
  GameObject* g = GameObject::Create("StartFreemodePanel");
  g->SetActive(false);
  auto* p = g->AddComponent<StartFreemodePanel>();
  p->TrialsCompletedText = Label("Trials", g->transform());
  p->TotalTrialsText = Label("TotalTrials", g->transform());
  p->CurrentCoinsCollectedText = Label("Coins", g->transform());
  g->SetActive(true);
  EXPECT_EQ(Text("StartFreemodePanel/Trials"), "3");
  EXPECT_EQ(Text("StartFreemodePanel/TotalTrials"), "/51");
  EXPECT_EQ(Text("StartFreemodePanel/Coins"), "4");
  p->StartFreemode();
  EXPECT_FALSE(g->activeSelf());
  // The player's car made with the Map scene carries this name.
  CarPhysicsController* car = GameObject::Find("KNIGHT")->GetComponent<CarPhysicsController>();
  // The engine takes a moment to start, so 80 frames, about 1.3 seconds, pass before it is
  // checked.
  Frames(80);
  EXPECT_TRUE(car->engineRunning) << "the car's engine starts with free mode";
  auto sent = engine::EngineAnalytics::Sent();
  EXPECT_NE(std::find(sent.begin(), sent.end(), "StartFreeModePanel.Start() : Map"), sent.end());
}

}  // namespace
