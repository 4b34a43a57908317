#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/services/AdMediationSdk.h"
#include "game/services/AdsManager.h"
#include "game/services/AppLovinMediationManager.h"
#include "game/services/LoadingOverlayState.h"
#include "tests/support/EngineTest.h"

using engine::AdErrorCode;
using engine::AdKind;
using engine::AdLoadOutcome;
using engine::AdMediationSdk;

namespace {

constexpr const char* kKey = "test_account_key_000000000000000000000000000000000000000000000000000000000000000000000";

class MediationBackendTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AdsManager::ResetForTests();
    LoadingOverlayState::isShown = false;
    readyEvents = 0;
    AdsManager::OnAdsInitEvent.Add([this] {
      ++readyEvents;
      readyAt = engine::Time::time();
    });
  }
  void TearDown() override {
    LoadingOverlayState::isShown = false;
    EngineTest::TearDown();
  }

  // The advert object, switched on now.
  AdsManager* Start(bool rewarded = true) {
    auto* go = engine::GameObject::Create("Ads");
    ads = go->AddComponent<AdsManager>();
    ads->useLogging = true;
    ads->useRewardBasedVideo = rewarded;
    ads->bannerID = "unit-b";
    ads->interstitialID = "unit-i";
    ads->rewardedID = "unit-r";
    ads->sdkKey = kKey;
    backend = go->AddComponent<AppLovinMediationManager>();
    backend->adsManager = ads;
    backend->sdkKeySetting = kKey;
    return ads;
  }

  // Game time at which `call` is next recorded, running frames of 1/60 s for at most `limit` seconds.
  // `everyFrame` runs before each frame (a screen polling for a video).
  float TimeOfNext(const char* call, float limit, const std::function<void()>& everyFrame = {}) {
    const int before = AdMediationSdk::CountCalls(call);
    const double end = engine::Time::time() + limit;
    while (engine::Time::time() < end) {
      if (everyFrame) everyFrame();
      engine::Loop::StepFrame(1.f / 60.f);
      if (AdMediationSdk::CountCalls(call) > before) return engine::Time::time();
    }
    return -1;
  }

  AdsManager* ads = nullptr;
  AppLovinMediationManager* backend = nullptr;
  int readyEvents = 0;
  float readyAt = -1;
};

TEST_F(MediationBackendTest, SdkStartsTwoSecondsInAndUnitsFollowOneSecondApart) {
  AdMediationSdk::SetInitDelay(0.5f);
  Start();
  EXPECT_NEAR(TimeOfNext("InitializeSdk", 5), 2, 0.05);
  EXPECT_EQ(AdMediationSdk::SdkKey(), kKey);
  EXPECT_NEAR(TimeOfNext("sdk initialized", 5), 2.5, 0.05);
  EXPECT_EQ(readyEvents, 1);  // at once: the units do not delay it
  EXPECT_NEAR(readyAt, 2.5, 0.05);
  EXPECT_NEAR(TimeOfNext("CreateBanner bottom-center", 5), 3.5, 0.05);
  EXPECT_NEAR(TimeOfNext("LoadInterstitial", 5), 4.5, 0.05);
  EXPECT_NEAR(TimeOfNext("LoadRewardedAd", 5), 5.5, 0.05);
  engine::Loop::RunFor(1);
  EXPECT_TRUE(AdsManager::IsRewardedAvailable());
  EXPECT_TRUE(backend->bannerInitialized && backend->intInitialized && backend->rewardInitialized);
  EXPECT_EQ(readyEvents, 1);

  // The units take their ids from the facade; the banner is set up but never shown.
  EXPECT_EQ(AdMediationSdk::UnitIds(AdKind::Rewarded), std::vector<std::string>{"unit-r"});
  EXPECT_EQ(AdMediationSdk::BannerParameters("unit-b"),
            (std::vector<std::string>{"adaptive_banner=false", "background=0.000000,0.000000,0.000000,0.000000"}));
  AdsManager::ShowBanner();
  EXPECT_FALSE(AdMediationSdk::IsBannerShowing("unit-b"));
  // The key and the unit ids never reach the log.
  for (const auto& e : log.entries()) {
    for (const char* secret : {kKey, "unit-b", "unit-i", "unit-r"}) EXPECT_EQ(e.message.find(secret), std::string::npos) << e.message;
  }
  EXPECT_TRUE(log.Contains("AdsManager initialized!"));
  EXPECT_TRUE(log.Contains("Rewarded ad loaded"));
}

TEST_F(MediationBackendTest, AMalformedKeyNeverInitialises) {
  Start();
  backend->sdkKeySetting = "not-a-key";
  engine::Loop::RunFor(30);
  EXPECT_EQ(readyEvents, 0);
  EXPECT_TRUE(log.Contains("[AdMediationSdk] the SDK key is not a well-formed key"));
  EXPECT_FALSE(log.Contains("not-a-key"));
}

TEST_F(MediationBackendTest, AnSdkThatNeverAnswersLeavesTheFacadeWaiting) {
  AdMediationSdk::SetInitDelay(-1);
  Start();
  engine::Loop::RunFor(120);
  EXPECT_EQ(readyEvents, 0);
  EXPECT_FALSE(AdsManager::isInit);
  EXPECT_FALSE(AdsManager::IsRewardedAvailable());
  EXPECT_EQ(AdMediationSdk::CountCalls("LoadRewardedAd"), 0);
}

TEST_F(MediationBackendTest, FailedLoadsBackOffUpToAMinuteAndASuccessStartsAgainAtTwoSeconds) {
  std::vector<AdLoadOutcome> outcomes(7, AdLoadOutcome::Failed(AdErrorCode::NoFill));
  outcomes.push_back(AdLoadOutcome::Loaded());
  outcomes.push_back(AdLoadOutcome::Failed(AdErrorCode::NetworkTimeout));
  outcomes.push_back(AdLoadOutcome::Loaded());
  AdMediationSdk::ScriptLoads(AdKind::Rewarded, outcomes);
  Start();
  auto poll = [] { AdsManager::IsRewardedAvailable(); };  // a screen asking every frame
  float last = TimeOfNext("LoadRewardedAd", 10, poll);
  ASSERT_GT(last, 0);
  for (float expected : {2.f, 4.f, 8.f, 16.f, 32.f, 64.f, 64.f}) {
    float next = TimeOfNext("LoadRewardedAd", 70, poll);
    ASSERT_GT(next, 0) << "no retry after " << last;
    EXPECT_NEAR(next - last, expected, 0.05);
    last = next;
  }
  engine::Loop::RunFor(0.1f);
  EXPECT_TRUE(AdsManager::IsRewardedAvailable());
  EXPECT_EQ(backend->rewardedRetryAttempt, 0);
  EXPECT_TRUE(log.Contains("Rewarded ad failed to load with error code: NoFill"));

  AdMediationSdk::ScriptShows({engine::AdShowOrder::Hidden});
  AdsManager::ShowRewarded(RewardCallback::Unbound([] {}));
  last = TimeOfNext("LoadRewardedAd", 1, poll);  // after the close; it fails
  EXPECT_NEAR(TimeOfNext("LoadRewardedAd", 10, poll) - last, 2, 0.05);
}

TEST_F(MediationBackendTest, RetriesWaitUntilTheGameAsksForAnAdvert) {
  AdMediationSdk::ScriptLoads(AdKind::Rewarded, {AdLoadOutcome::Failed(AdErrorCode::NoNetwork), AdLoadOutcome::Loaded()});
  AdMediationSdk::ScriptLoads(AdKind::Interstitial, {AdLoadOutcome::Failed(AdErrorCode::NoNetwork), AdLoadOutcome::Loaded()});
  Start();
  engine::Loop::RunFor(120);  // nobody asks for a video or an interstitial
  EXPECT_EQ(AdMediationSdk::CountCalls("LoadRewardedAd"), 1);
  EXPECT_EQ(AdMediationSdk::CountCalls("LoadInterstitial"), 1);

  EXPECT_FALSE(AdsManager::IsRewardedAvailable());  // the ask sends the due retry
  EXPECT_EQ(AdMediationSdk::CountCalls("LoadRewardedAd"), 2);
  engine::Loop::RunFor(0.1f);
  EXPECT_TRUE(AdsManager::IsRewardedAvailable());

  AdsManager::ShowInterstitial(false);
  EXPECT_EQ(AdMediationSdk::CountCalls("LoadInterstitial"), 2);
}

TEST_F(MediationBackendTest, LoadsWaitForTheLoadingOverlayInStepsOfOneAndAHalfSeconds) {
  LoadingOverlayState::isShown = true;
  Start();
  engine::Loop::RunFor(20);
  EXPECT_TRUE(AdsManager::isInit);
  EXPECT_EQ(AdMediationSdk::CountCalls("LoadRewardedAd"), 0);
  EXPECT_EQ(AdMediationSdk::CountCalls("LoadInterstitial"), 0);
  const float hiddenAt = engine::Time::time();
  LoadingOverlayState::isShown = false;
  float sent = TimeOfNext("LoadRewardedAd", 5);
  EXPECT_GT(sent, hiddenAt);
  EXPECT_LE(sent - hiddenAt, 1.5f + 0.05f);
  engine::Loop::RunFor(1.5f);
  EXPECT_EQ(AdMediationSdk::CountCalls("LoadRewardedAd"), 1);  // one load, however long it waited
  EXPECT_EQ(AdMediationSdk::CountCalls("LoadInterstitial"), 1);
  EXPECT_EQ(backend->rewardedRetryAttempt, 0);
}

TEST_F(MediationBackendTest, BannerFailureIsReportedOnceAndNotRetried) {
  AdMediationSdk::ScriptLoads(AdKind::Banner, {AdLoadOutcome::Failed(AdErrorCode::NoFill)});
  std::vector<bool> allInit;
  int sub = AppLovinMediationManager::OnAllAdsInit.Add([&](bool all) { allInit.push_back(all); });
  Start();
  engine::Loop::RunFor(120);
  AppLovinMediationManager::OnAllAdsInit.Remove(sub);
  EXPECT_EQ(AdMediationSdk::CountCalls("LoadBanner"), 1);
  EXPECT_TRUE(log.Contains("Banner ad failed to load! NoFill"));
  EXPECT_EQ(allInit, (std::vector<bool>{false, false, true}));
}

}  // namespace
