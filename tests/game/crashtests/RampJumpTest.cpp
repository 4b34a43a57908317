// The ramp jump's result, reward and doubling, without a drive: the run's three figures are set
// as the physics would leave them, and the finish runs from there.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Scene.h"
#include "engine/services/AdMediationSdk.h"
#include "engine/services/AnalyticsSdk.h"
#include "engine/services/GameServices.h"
#include "engine/ui/CanvasGroup.h"
#include "game/appflow/NoAdsLoaded.h"
#include "game/appflow/NoInternetPopup.h"
#include "game/crashtests/rampjump/RampJumpGameController.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/services/AdsManager.h"
#include "game/foundation/utils/GameTexts.h"
#include "game/services/Analytics.h"
#include "tests/support/AdvertRig.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

// The object's name is the key by which the fixture's Text finds the label again, so it must be
// unique in the scene.
engine::Text* Label(const std::string& name) { return GameObject::Create(name)->AddComponent<engine::Text>(); }

class RampJumpResultTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    test_support::ResetServiceStandIns();
    InstallGameTexts();
    // Registered as a builder rather than built once, so that a test can store bests and load the
    // scene again to have them read at the start.
    engine::SceneManager::Register("RampJump", [this](engine::Scene&) { Build(); });
    ASSERT_TRUE(engine::SceneManager::LoadScene("RampJump"));
    Frames(2);
    // Taken from Instance after the frames. A test that reloads the scene must fetch it again,
    // because the old controller goes with the old scene.
    ramp = RampJumpGameController::Instance.get();
    ASSERT_NE(ramp, nullptr);
  }
  void TearDown() override {
    AdsManager::ResetForTests();
    EngineTest::TearDown();
  }
  void Build() {
    auto* c = GameObject::Create("RampJump")->AddComponent<RampJumpGameController>();
    c->StartGamePanel = GameObject::Create("StartGamePanel");
    c->FinishPanel = GameObject::Create("FinishPanel");
    c->bestJumpDistanceText = Label("BestJump");
    c->bestLaunchSpeedText = Label("BestLaunch");
    c->LaunchSpeedValueText = Label("LaunchSpeed");
    c->DistanceValueText = Label("Distance");
    c->BonusValueText = Label("Bonus");
    c->SPTotalText = Label("SPTotal");
    c->MoneyTotalText = Label("MoneyTotal");
    c->DoubledMoneyText = Label("DoubledMoney");
    c->DoubledSPText = Label("DoubledSP");
    c->RetryButton = GameObject::Create("Retry");
    c->DoubleRewardButton = GameObject::Create("Double");
    c->DoubledRewardText = GameObject::Create("Doubled");
    GameObject::Create("Analytics")->AddComponent<Analytics>();
    auto* offline = GameObject::Create("NoInternet")->AddComponent<NoInternetPopup>();
    // The popup is a child, so hiding it leaves the NoInternetPopup component itself active and
    // able to show it.
    offline->popup = GameObject::Create("Popup", offline->transform());
    offline->popup->SetActive(false);
    GameObject* notice = GameObject::Create("NoAds");
    notice->AddComponent<NoAdsLoaded>()->canvasGroup = notice->AddComponent<engine::CanvasGroup>();
  }
  // The run of the worked example: 80 km/h, 50.4 m, one obstacle of 30 points.
  void FinishWorkedExample() {
    // The payment is worked out from these figures, so they are set before FinishGame starts the
    // wait. 300 frames are five seconds and must not have paid; 362 are just over six and must
    // have.
    ramp->launchSpeed = 80.f;
    ramp->distance = 50.4f;
    ramp->AddCrashBonus(30.f);
    ramp->FinishGame();
    Frames(5 * 60);
    ASSERT_FALSE(ramp->rewardPaid()) << "the result waits six seconds";
    Frames(62);
    ASSERT_TRUE(ramp->rewardPaid());
  }
  std::string Text(const char* name) { return GameObject::Find(name)->GetComponent<engine::Text>()->text(); }
  RampJumpGameController* ramp = nullptr;
};

TEST_F(RampJumpResultTest, WorkedExamplePaysTwiceTheSumAndSavesIt) {
  GameData::SetMoney(100.f);
  GameData::SetTotalExp(0.f);
  FinishWorkedExample();
  EXPECT_TRUE(ramp->FinishPanel->activeSelf());
  EXPECT_EQ(Text("LaunchSpeed"), "80 km/h");
  EXPECT_EQ(Text("Distance"), "50 M");
  EXPECT_EQ(Text("Bonus"), "30");
  EXPECT_EQ(Text("SPTotal"), "x 321");
  EXPECT_EQ(Text("MoneyTotal"), "x 321");
  EXPECT_EQ(Text("DoubledMoney"), "x 642");
  EXPECT_EQ(Text("DoubledSP"), "x 642");
  EXPECT_FLOAT_EQ(GameData::Money(), 420.8f);
  EXPECT_FLOAT_EQ(GameData::TotalExp(), 320.8f);
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("SavedValues")) << "the profile record was saved";
  // Bests of this map, under its scene name.
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("_best_launchspeed_on_map_RampJump"), 80.f);
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("_best_jump_on_map_RampJump"), 50.4f);
}

// The reward can arrive twice for one video, at the request and at its end, and the button is
// pressed again once another video is ready. One extra payment of 320.8 gives 641.6; a further one
// would give 962.4. The analytics event must also be logged just once.
TEST_F(RampJumpResultTest, DoublingPaysOnceHoweverOftenTheButtonOrTheRewardComes) {
  test_support::StartAdverts()->autoUseRewardEvents = true;  // the reward also reported at the request
  GameData::SetMoney(0.f);
  GameData::SetTotalExp(0.f);
  FinishWorkedExample();
  ramp->DoubleReward();
  ASSERT_TRUE(engine::AdMediationSdk::IsShowing());
  test_support::PlayOutVideo();
  // A second video, once the next one has loaded, pays nothing either.
  engine::Loop::RunUntil([] { return AdsManager::IsRewardedAvailable(); }, 10.f);
  ramp->DoubleReward();
  test_support::PlayOutVideo();
  Frames(2);
  EXPECT_TRUE(ramp->RewardDoubled);
  EXPECT_NEAR(GameData::Money(), 641.6f, 1e-3f);
  EXPECT_NEAR(GameData::TotalExp(), 641.6f, 1e-3f);
  EXPECT_EQ(Text("SPTotal"), "x 642");
  EXPECT_EQ(Text("MoneyTotal"), "x 642");
  EXPECT_FALSE(ramp->DoubleRewardButton->activeSelf());
  EXPECT_TRUE(ramp->DoubledRewardText->activeSelf());
  auto names = engine::AnalyticsSdk::LoggedNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "ad_rampJump_doubleReward"), 1);
}

// The guards are met one at a time: first offline, where the connection notice appears, then
// online again with no rewarded video, where the other notice blinks. The button stays, so the
// player can try again.
TEST_F(RampJumpResultTest, GuardsShowTheirNoticeAndPayNothing) {
  test_support::StartAdverts(false);  // the facade serves no rewarded videos
  FinishWorkedExample();
  float money = GameData::Money();
  engine::Reachability::Set(engine::NetworkReachability::NotReachable);
  ramp->DoubleReward();
  EXPECT_TRUE(NoInternetPopup::Instance->shown());
  EXPECT_FALSE(engine::AdMediationSdk::IsShowing());
  engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  ramp->DoubleReward();
  EXPECT_TRUE(NoAdsLoaded::Instance->blinking());
  EXPECT_FALSE(engine::AdMediationSdk::IsShowing());
  // Gives a payment that arrives late the time to show up in the balance.
  Frames(10);
  EXPECT_FLOAT_EQ(GameData::Money(), money);
  EXPECT_FALSE(ramp->RewardDoubled);
  EXPECT_TRUE(ramp->DoubleRewardButton->activeSelf());
}

TEST_F(RampJumpResultTest, BestsAreReplacedOnlyByStrictlyGreaterResults) {
  engine::PlayerPrefs::SetFloat("_best_launchspeed_on_map_RampJump", 80.f);
  engine::PlayerPrefs::SetFloat("_best_jump_on_map_RampJump", 70.f);
  // The bests are read when the scene starts, so it is loaded again after they are stored. The
  // run's 80 equals the stored speed and its 50.4 is below the stored 70, so both values stay.
  engine::SceneManager::LoadScene("RampJump");
  Frames(2);
  ramp = RampJumpGameController::Instance.get();
  EXPECT_EQ(Text("BestLaunch"), "80");
  EXPECT_EQ(Text("BestJump"), "70");
  FinishWorkedExample();
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("_best_launchspeed_on_map_RampJump"), 80.f);
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("_best_jump_on_map_RampJump"), 70.f);
}

// Every comparison with NaN is false, so a plain greater-than test would never replace it.
// Counting it and the negative distance as 0 lets the run's 80 and 50.4 become the new bests.
TEST_F(RampJumpResultTest, ADamagedStoredBestCountsAsNone) {
  engine::PlayerPrefs::SetFloat("_best_launchspeed_on_map_RampJump", std::numeric_limits<float>::quiet_NaN());
  engine::PlayerPrefs::SetFloat("_best_jump_on_map_RampJump", -5.f);
  engine::SceneManager::LoadScene("RampJump");
  Frames(2);
  ramp = RampJumpGameController::Instance.get();
  EXPECT_TRUE(log.Contains("[RampJumpGameController] the stored best"));
  EXPECT_EQ(Text("BestLaunch"), "0");
  FinishWorkedExample();
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("_best_launchspeed_on_map_RampJump"), 80.f);
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("_best_jump_on_map_RampJump"), 50.4f);
}

TEST_F(RampJumpResultTest, PointsAfterTheResultChangeNothingPaid) {
  FinishWorkedExample();
  float money = GameData::Money();
  // The bonus itself still rises, 30 + 50 = 80, but the payment and its label were settled when
  // the result came.
  ramp->AddCrashBonus(50.f);
  EXPECT_FLOAT_EQ(ramp->bonus, 80.f);
  EXPECT_FLOAT_EQ(GameData::Money(), money);
  EXPECT_EQ(Text("Bonus"), "30");
}

TEST_F(RampJumpResultTest, TestDriveHidesOnlyTheRetryButton) {
  // Set after the scene is up, so the finish has to read it when the result is shown. The flag is
  // static and is put back at the end, or it would carry over into later tests.
  GameData::SetIsTestDrive(true);
  float money = GameData::Money();
  FinishWorkedExample();
  EXPECT_FALSE(ramp->RetryButton->activeSelf());
  EXPECT_GT(GameData::Money(), money);
  GameData::SetIsTestDrive(false);
}

}  // namespace
