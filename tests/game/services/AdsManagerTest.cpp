/*
 * Runs the advert, pacing and analytics helpers against SDK classes that the test can steer. A
 * test makes the advert object through Ready, requests a video or an interstitial through the
 * static calls of AdsManager, then acts as the viewer with CompleteVideo or CloseVideo on AdsSdk.
 * Counters in the reward callbacks and the SDK's request count show the outcome. AdsManager and
 * both SDKs hold static state, so SetUp resets them before each test.
 */
#include "game/services/AdsManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/services/AdsSdk.h"
#include "engine/services/AnalyticsSdk.h"
#include "game/services/AdsLocker.h"
#include "game/services/AnalyticsEventer.h"
#include "game/services/InterfaceSounds.h"
#include "game/services/SkarnUtilities.h"
#include "tests/support/EngineTest.h"

namespace {

class AdsManagerTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AdsManager::ResetForTests();
    engine::AdsSdk::ResetForTests();
    engine::AnalyticsSdk::ResetForTests();
    InterfaceSounds::player = [this](InterfaceSound s) { sounds.push_back(s); };
  }
  void TearDown() override {
    // The callback set in SetUp captures this fixture, so it must be cleared before the fixture
    // goes away. A sound played later would otherwise write to a destroyed vector.
    InterfaceSounds::player = {};
    EngineTest::TearDown();
  }

  // The advert object as the boot scene holds it, with the SDK ready.
  AdsManager* Ready(bool rewarded = true) {
    // The flag has to be set before InitAds, because the first video is loaded by the time Ready
    // returns: tests find one available without asking for a load.
    auto* ads = engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
    ads->useRewardBasedVideo = rewarded;
    AdsManager::InitAds();
    return ads;
  }

  std::vector<InterfaceSound> sounds;
};

TEST_F(AdsManagerTest, NothingWorksBeforeTheSdkIsReady) {
  auto* ads = engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
  ads->useRewardBasedVideo = true;
  // Puts a video into the SDK directly, so the refusals below come from AdsManager not being
  // initialised and not from a lack of adverts. Even an instant interstitial is refused.
  engine::AdsSdk::LoadRewarded();
  int paid = 0;
  AdsManager::ShowRewarded([&] { ++paid; });
  AdsManager::ShowInterstitial(true);
  EXPECT_FALSE(AdsManager::IsRewardedAvailable());
  EXPECT_FALSE(engine::AdsSdk::IsShowing());
  EXPECT_EQ(engine::AdsSdk::InterstitialRequests(), 0);
  EXPECT_EQ(paid, 0);
}

// The subscribers to pay are fixed when the video is requested. "Late" joins afterwards, so paid
// ends at 1 and not 101, yet it is cleared with the rest and won't be paid by the next video
// either.
TEST_F(AdsManagerTest, WatchedVideoPaysOnceAndEmptiesTheSharedDelegate) {
  Ready();
  ASSERT_TRUE(AdsManager::IsRewardedAvailable());
  int paid = 0;
  AdsManager::OnRewardedVideoShown.Add(this, "Pay", [&] { ++paid; });
  AdsManager::ShowRewarded();
  AdsManager::OnRewardedVideoShown.Add(this, "Late", [&] { paid += 100; });  // not part of this video
  engine::AdsSdk::CompleteVideo();
  EXPECT_EQ(paid, 1);
  EXPECT_TRUE(AdsManager::OnRewardedVideoShown.empty());
  EXPECT_FALSE(AdsManager::CanShowInterstitial());  // the gap starts anew
  // The close asked for the next video.
  EXPECT_TRUE(AdsManager::IsRewardedAvailable());
}

// Closing early cleans up as a watched video does: the delegate is emptied and the interstitial
// gap restarts. The payment is the one difference.
TEST_F(AdsManagerTest, ClosedVideoPaysNothing) {
  Ready();
  int paid = 0;
  AdsManager::OnRewardedVideoShown.Add(this, "Pay", [&] { ++paid; });
  AdsManager::ShowRewarded();
  engine::AdsSdk::CloseVideo();
  EXPECT_EQ(paid, 0);
  EXPECT_TRUE(AdsManager::OnRewardedVideoShown.empty());
  EXPECT_FALSE(AdsManager::CanShowInterstitial());
}

TEST_F(AdsManagerTest, NoVideoWithoutRewardedUnitOrAfterAFailedLoad) {
  Ready(false);
  EXPECT_FALSE(AdsManager::IsRewardedAvailable());

  AdsManager::ResetForTests();
  engine::AdsSdk::ResetForTests();
  // Must come before Ready, since that is where the load happens that should fail.
  engine::AdsSdk::FailNextLoad(204);
  Ready();
  EXPECT_EQ(engine::AdsSdk::LastLoadError(), 204);
  EXPECT_FALSE(AdsManager::IsRewardedAvailable());
  int paid = 0;
  AdsManager::ShowRewarded([&] { ++paid; });
  EXPECT_FALSE(engine::AdsSdk::IsShowing());
  EXPECT_TRUE(AdsManager::CanShowInterstitial());  // an ignored request changes nothing
}

TEST_F(AdsManagerTest, TestingSwitchPaysAtTheRequestAndAgainOnTheReward) {
  Ready()->autoUseRewardEvents = true;
  int paid = 0;
  AdsManager::ShowRewarded([&] { ++paid; });
  EXPECT_EQ(paid, 1);
  engine::AdsSdk::CompleteVideo();
  EXPECT_EQ(paid, 2);
}

// The first paced request passes and the second is dropped, so the count is 1. The instant one
// ignores the gap and makes it 2.
TEST_F(AdsManagerTest, PacedInterstitialsKeepTheGap) {
  Ready();
  AdsManager::ShowInterstitial(false);
  AdsManager::ShowInterstitial(false);  // inside the gap
  EXPECT_EQ(engine::AdsSdk::InterstitialRequests(), 1);
  AdsManager::ShowInterstitial(true);  // instant goes through, gate stays closed
  EXPECT_EQ(engine::AdsSdk::InterstitialRequests(), 2);
  EXPECT_FALSE(AdsManager::CanShowInterstitial());
  engine::Loop::RunFor(61.f, 10);
  EXPECT_TRUE(AdsManager::CanShowInterstitial());
}

TEST_F(AdsManagerTest, PacerAndUtilities) {
  Ready();
  auto* locker = engine::GameObject::Create("Locker")->AddComponent<AdsLocker>();
  locker->isIntAvailable = false;
  locker->ShowIntBanner();
  EXPECT_EQ(engine::AdsSdk::InterstitialRequests(), 0);
  locker->isIntAvailable = true;
  locker->ShowIntBanner();
  EXPECT_EQ(engine::AdsSdk::InterstitialRequests(), 1);

  // A second pacer removes itself; the first stays the instance.
  engine::GameObject::Create("Locker2")->AddComponent<AdsLocker>();
  Frames(1);
  EXPECT_EQ(AdsLocker::Instance.get(), locker);

  EXPECT_TRUE(SkarnUtilities::SoundAds());
  EXPECT_TRUE(sounds.empty());
  // Goes around AdsManager to use up the loaded video, so SoundAds finds none, returns false and
  // plays the refusal sound.
  engine::AdsSdk::ShowRewarded({}, {});  // the loaded video is taken
  EXPECT_FALSE(SkarnUtilities::SoundAds());
  EXPECT_EQ(sounds, std::vector<InterfaceSound>{InterfaceSound::Not});
}

// An event sent before an Analytics component exists is lost, not queued, which leaves two entries
// from three calls.
TEST_F(AdsManagerTest, AnalyticsNeedsAModule) {
  AnalyticsEventer::AddLog("dropped");
  engine::GameObject::Create("Analytics")->AddComponent<Analytics>();
  AnalyticsEventer::AddLog("kept", {{"a", "1"}});
  SkarnUtilities::CustomAnalythic("custom");
  const auto& logged = engine::AnalyticsSdk::Logged();
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_EQ(logged[0].name, "kept");
  EXPECT_EQ(logged[0].parameters.at(0).second, "1");
  EXPECT_EQ(logged[1].name, "custom");
}

// Both owner and name must match. Removing owner1's "Give" leaves owner2's alone, and a pair that
// isn't subscribed is ignored.
TEST(RewardDelegate, RemoveTakesOneMatchingSubscription) {
  RewardDelegate d;
  int a = 0, b = 0;
  int owner1 = 0, owner2 = 0;
  d.Add(&owner1, "Give", [&] { ++a; });
  d.Add(&owner2, "Give", [&] { ++b; });
  d.Remove(&owner1, "Give");
  d.Remove(&owner1, "Other");
  d.Invoke();
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
}

}  // namespace
