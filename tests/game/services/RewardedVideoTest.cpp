#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/services/AdMediationSdk.h"
#include "game/services/AdsManager.h"
#include "tests/support/AdvertRig.h"
#include "tests/support/EngineTest.h"

using engine::AdMediationSdk;
using engine::AdShowOrder;

namespace {

// A screen that asks for videos and counts what they pay.
class Screen : public engine::Component {
 public:
  int paid = 0;
  void Pay() { ++paid; }
};

class RewardedVideoTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AdsManager::ResetForTests();
    ads = test_support::StartAdverts();
    ASSERT_TRUE(AdsManager::IsRewardedAvailable());
    screen = engine::GameObject::Create("Screen")->AddComponent<Screen>();
    AdsManager::adsScript->OnRewardedAdComplete.Add([this] { ++completions; });
  }

  // Style A: the screen's own completion method.
  void AskStyleA() { AdsManager::ShowRewarded(RewardCallback(screen, &Screen::Pay)); }
  // Style B: the reward method subscribed once to the shared delegate, removing itself when it runs.
  void AskStyleB() {
    AdsManager::OnRewardedVideoShown.Remove(screen, "Pay");
    AdsManager::OnRewardedVideoShown.Add(screen, "Pay", [this] {
      AdsManager::OnRewardedVideoShown.Remove(screen, "Pay");
      screen->Pay();
    });
    AdsManager::ShowRewarded();
  }

  AdsManager* ads = nullptr;
  Screen* screen = nullptr;
  int completions = 0;
};

struct ReportOrder {
  const char* name;
  AdShowOrder order;
  int paid;         // per video
  int completions;  // completion handler runs per video
};

class EveryReportOrder : public RewardedVideoTest,
                         public ::testing::WithParamInterface<std::tuple<ReportOrder, bool>> {};

TEST_P(EveryReportOrder, PaysAtMostOncePerVideoInBothStyles) {
  const auto& [r, styleB] = GetParam();
  AdMediationSdk::ScriptShows({r.order});
  for (int video = 1; video <= 3; ++video) {
    ASSERT_TRUE(AdsManager::IsRewardedAvailable()) << "video " << video;
    styleB ? AskStyleB() : AskStyleA();
    if (styleB) AskStyleB();  // pressed again while the video plays: still one subscription, one video
    test_support::PlayOutVideo();
    EXPECT_EQ(screen->paid, r.paid * video) << "video " << video;
    EXPECT_EQ(completions, r.completions * video);
    EXPECT_TRUE(AdsManager::OnRewardedVideoShown.empty());
  }
  EXPECT_EQ(AdMediationSdk::CountCalls("ShowRewardedAd"), 3);
  EXPECT_EQ(AdMediationSdk::CountCalls("rewarded displayed"), r.order == AdShowOrder::DisplayFailed ? 0 : 3);
  // A video that ended (whatever paid) starts the interstitial gap anew; a failed display does not.
  EXPECT_EQ(AdsManager::CanShowInterstitial(), r.order == AdShowOrder::DisplayFailed);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, EveryReportOrder,
    ::testing::Combine(::testing::Values(ReportOrder{"RewardThenHidden", AdShowOrder::RewardThenHidden, 1, 2},
                                         ReportOrder{"Hidden", AdShowOrder::Hidden, 0, 1},
                                         ReportOrder{"HiddenThenReward", AdShowOrder::HiddenThenReward, 0, 2},
                                         ReportOrder{"DisplayFailed", AdShowOrder::DisplayFailed, 0, 0}),
                       ::testing::Bool()),
    [](const auto& p) {
      return std::string(std::get<0>(p.param).name) + (std::get<1>(p.param) ? "_StyleB" : "_StyleA");
    });

TEST_F(RewardedVideoTest, NothingWorksBeforeTheSdkIsReady) {
  AdsManager::ResetForTests();  // a facade that has not heard from its backend
  engine::GameObject::Create("Ads2")->AddComponent<AdsManager>();
  EXPECT_FALSE(AdsManager::IsRewardedAvailable());
  AskStyleA();
  AdsManager::ShowInterstitial(true);
  AdsManager::ShowBanner();
  test_support::PlayOutVideo();
  EXPECT_EQ(screen->paid, 0);
  EXPECT_EQ(AdMediationSdk::CountCalls("ShowRewardedAd"), 0);
  EXPECT_TRUE(AdsManager::CanShowInterstitial());
}

TEST_F(RewardedVideoTest, AVideoAskedForWhileNoneIsLoadedChangesNothing) {
  AdMediationSdk::ScriptShows({AdShowOrder::Hidden});
  AskStyleA();
  AskStyleA();  // the first one is on screen: nothing is ready
  EXPECT_EQ(AdMediationSdk::CountCalls("ShowRewardedAd"), 1);
  test_support::PlayOutVideo();
  EXPECT_EQ(completions, 1);
}

TEST_F(RewardedVideoTest, TheCallbackOfAScreenGoneBeforeTheRewardIsSkipped) {
  int paid = 0;
  AdsManager::ShowRewarded(RewardCallback(screen, [&paid] { ++paid; }));
  engine::Destroy(screen->gameObject());
  test_support::PlayOutVideo();
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(completions, 2);  // the video still completes
  EXPECT_FALSE(AdsManager::CanShowInterstitial());
}

TEST_F(RewardedVideoTest, AStyleBSubscriberGoneBeforeTheRewardIsSkipped) {
  AskStyleB();
  auto* other = engine::GameObject::Create("Other")->AddComponent<Screen>();
  AdsManager::OnRewardedVideoShown.Add(other, "Pay", [other] { other->Pay(); });  // after the request: not in it
  engine::Destroy(screen->gameObject());
  test_support::PlayOutVideo();
  EXPECT_EQ(other->paid, 0);
  EXPECT_TRUE(AdsManager::OnRewardedVideoShown.empty());
}

TEST_F(RewardedVideoTest, ADisplayFailureReleasesTheCallback) {
  AdMediationSdk::ScriptShows({AdShowOrder::DisplayFailed});
  AskStyleA();
  test_support::PlayOutVideo();
  // A stray reward report for the failed video pays nothing.
  AdMediationSdk::Rewarded().OnAdReceivedRewardEvent(test_support::kRewardedUnit, {"coins", 1}, {});
  EXPECT_EQ(screen->paid, 0);
  EXPECT_TRUE(AdsManager::IsRewardedAvailable());  // loaded again
}

TEST_F(RewardedVideoTest, AVideoAskedForInsideARewardIsNotDropped) {
  AdMediationSdk::ScriptShows({AdShowOrder::RewardThenHidden});
  int second = 0;
  AdsManager::ShowRewarded(RewardCallback(screen, [&] {
    screen->Pay();
    // The next video is not ready yet; the request is ignored and nothing of it is held.
    AdsManager::ShowRewarded(RewardCallback(screen, [&] { ++second; }));
  }));
  test_support::PlayOutVideo();
  EXPECT_EQ(screen->paid, 1);
  EXPECT_EQ(second, 0);
  AskStyleA();
  test_support::PlayOutVideo();
  EXPECT_EQ(screen->paid, 2);
}

TEST_F(RewardedVideoTest, TestingSwitchPaysAtTheRequestAndAgainOnTheReward) {
  ads->autoUseRewardEvents = true;
  AskStyleA();
  EXPECT_EQ(screen->paid, 1);
  test_support::PlayOutVideo();
  EXPECT_EQ(screen->paid, 2);
  // The shared-delegate request has no immediate run.
  AskStyleB();
  EXPECT_EQ(screen->paid, 2);
}

TEST_F(RewardedVideoTest, LockRunsAfterEveryCompletionAndTheGapRestarts) {
  int locks = 0;
  AdsManager::OnRewardedVideoShown_Lock = [&] { ++locks; };
  AskStyleA();
  test_support::PlayOutVideo();
  EXPECT_EQ(locks, 2);
  EXPECT_FALSE(AdsManager::CanShowInterstitial());
  engine::Loop::RunFor(60.5f);
  EXPECT_TRUE(AdsManager::CanShowInterstitial());
}

TEST_F(RewardedVideoTest, WithoutRewardedVideosNoneIsEverAvailable) {
  engine::Loop::Reset();
  AdsManager::ResetForTests();
  test_support::StartAdverts(false);
  engine::Loop::RunFor(10);
  EXPECT_TRUE(AdsManager::isInit);
  EXPECT_FALSE(AdsManager::IsRewardedAvailable());
  EXPECT_EQ(AdMediationSdk::CountCalls("LoadRewardedAd"), 0);
  EXPECT_EQ(AdMediationSdk::Rewarded().OnAdLoadedEvent.Count(), 0);
  EXPECT_EQ(AdMediationSdk::Rewarded().OnAdReceivedRewardEvent.Count(), 0);
}

}  // namespace
