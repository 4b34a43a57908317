/*
 * Brings up the boot scene's analytics and advert objects and checks the order they start in, the
 * keys and unit ids passed to the advert SDK, the stored count of interstitial requests, and that
 * no key or unit id shows up in the log. A second test adds the same objects twice and expects one
 * of each. The fixture resets the static state of the facades and the analytics SDK first, so a
 * ready flag or event from an earlier test cannot satisfy a wait here.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Loop.h"
#include "engine/services/AdMediationSdk.h"
#include "engine/services/AnalyticsSdk.h"
#include "game/services/AdsManager.h"
#include "game/services/AdvertSettings.h"
#include "game/services/Analytics.h"
#include "game/services/CustomAnalitycsEvents.h"
#include "scenes/services/ServiceObjects.h"
#include "tests/support/EngineTest.h"

namespace {

class ServiceObjectsTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AdsManager::ResetForTests();
    Analytics::ResetForTests();
    engine::AnalyticsSdk::ResetForTests();
  }
};

TEST_F(ServiceObjectsTest, BootObjectsComeUpInOrderOnTheBuildsKeys) {
  engine::GameObject* analytics = scenes::services::BuildAnalyticsObject();
  engine::GameObject* ads = scenes::services::BuildAdvertObject();
  EXPECT_FALSE(analytics->activeSelf());
  EXPECT_FALSE(ads->activeSelf());
  // Counters rather than flags, so that an event sent twice fails the checks for exactly one.
  int analyticsReady = 0, adsReady = 0;
  Analytics::OnAnalyticsInit.Add([&] { ++analyticsReady; });
  AdsManager::OnAdsInitEvent.Add([&] { ++adsReady; });

  analytics->SetActive(true);
  engine::Loop::RunUntil([&] { return analyticsReady > 0; }, 2);
  EXPECT_EQ(analyticsReady, 1);
  // The adverts are switched on only after analytics has reported ready. The wait is for a loaded
  // rewarded video, not for the init event, so that event must have come exactly once by then.
  ads->SetActive(true);
  engine::Loop::RunUntil([] { return AdsManager::IsRewardedAvailable(); }, 10);
  EXPECT_EQ(adsReady, 1);
  EXPECT_TRUE(AdsManager::IsRewardedAvailable());
  EXPECT_EQ(engine::AdMediationSdk::SdkKey(), AdvertSettings::SdkKey());
  EXPECT_EQ(engine::AdMediationSdk::UnitIds(engine::AdKind::Rewarded),
            std::vector<std::string>{AdvertSettings::RewardedUnitId()});

  // An interstitial request is counted under its stored key.
  engine::Loop::RunFor(1);
  AdsManager::ShowInterstitial(false);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CustomEvent_InterstitialCount"), 1);

  for (const auto& e : log.entries()) {
    for (const std::string& secret : {AdvertSettings::SdkKey(), AdvertSettings::BannerUnitId(),
                                      AdvertSettings::InterstitialUnitId(), AdvertSettings::RewardedUnitId()}) {
      EXPECT_EQ(e.message.find(secret), std::string::npos) << e.message;
    }
  }
}

TEST_F(ServiceObjectsTest, AddingThemTwiceKeepsOneOfEach) {
  scenes::services::AddServiceObjects();
  scenes::services::AddServiceObjects();
  Frames(1);
  EXPECT_EQ(engine::FindObjectsOfType<AdsManager>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<Analytics>().size(), 1u);
}

}  // namespace
