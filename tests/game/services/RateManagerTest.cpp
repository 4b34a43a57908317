// The review prompt: prepared ahead, shown once, a failed request retried with growing waits and then
// given up, and the store page opened without the prompt.
#include "game/services/RateManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/media/Device.h"
#include "engine/services/InAppReview.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::InAppReview;
using engine::ReviewErrorCode;

// Zero latency in SetUp leaves the manager's own waits as the only gaps between requests, so the
// times collected by RequestTimes measure those waits directly.
class RateManagerTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    InAppReview::ResetForTests();
    InAppReview::SetLatency(0.f);
  }
  // Game seconds at which each review request was made, over `seconds` of play.
  std::vector<float> RequestTimes(float seconds) {
    std::vector<float> at;
    int seen = 0;
    // Each pass runs 30 frames and counts them as half a second. A request is stamped at the end
    // of the pass that saw it, so a time can be late by up to 0.5 s, and two requests inside one
    // pass would give one entry.
    for (float t = 0; t < seconds; t += 0.5f) {
      Frames(30);
      if (InAppReview::Requests() > seen) {
        seen = InAppReview::Requests();
        at.push_back(engine::Time::time());
      }
    }
    return at;
  }
};

TEST_F(RateManagerTest, APreparedReviewIsShownOnceAndTheStorePageNeedsNone) {
  RateManager* m = RateManager::Instance();
  EXPECT_EQ(m->gameObject()->name(), "(singleton) RateManager");
  Frames(3);
  ASSERT_TRUE(m->HasPreparedReview());
  m->LaunchNativeReview();
  m->LaunchNativeReview();  // the prepared review is used up
  Frames(3);
  EXPECT_EQ(InAppReview::Launches(), 1);
  EXPECT_EQ(InAppReview::ReviewsShown(), 1);
  EXPECT_TRUE(log.Contains("Review Launch Complete!"));
  EXPECT_FALSE(m->HasPreparedReview());
  EXPECT_EQ(InAppReview::Requests(), 1) << "no new request unless asked for";

  engine::AppInfo::SetIdentifier("com.test.crash");
  m->LaunchMarketReview();
  ASSERT_EQ(engine::AppInfo::openedUrls().size(), 1u);
  EXPECT_EQ(engine::AppInfo::openedUrls()[0], "https://play.google.com/store/apps/details?id=com.test.crash");
}

TEST_F(RateManagerTest, ARequestErrorIsRetriedWithGrowingWaitsUntilTheLimit) {
  InAppReview::ScriptRequests({ReviewErrorCode::ErrorRequestingFlow});
  RateManager* m = RateManager::Instance();
  m->maxRetryAttempts = 7;
  // The seven waits add up to 610 s, so 900 s leaves 290 s after the last retry. An eighth wait of
  // 130 s would end inside that time and show up as a ninth request.
  std::vector<float> at = RequestTimes(900);
  ASSERT_EQ(at.size(), 8u) << "the first request and seven retries";
  // The waits grow by 20 s from 30 s and stop growing at 130 s, which is why the sixth and seventh
  // are equal.
  const float waits[] = {30, 50, 70, 90, 110, 130, 130};
  for (size_t i = 0; i < 7; ++i) EXPECT_NEAR(at[i + 1] - at[i], waits[i], 0.6f) << "wait " << i;
  EXPECT_FALSE(m->HasPreparedReview());
  EXPECT_TRUE(log.Contains("[RateManager]"));
  m->LaunchNativeReview();
  EXPECT_EQ(InAppReview::Launches(), 0) << "nothing to show";
}

TEST_F(RateManagerTest, OnlyTheRequestErrorIsRetried) {
  struct Case {
    std::vector<ReviewErrorCode> codes;
    bool retry;
    size_t requests;
    bool prepared;
  };
  // The first case fails once and succeeds on the retry 30 s later, inside the 60 s played. The
  // second has retries on but a different error, and the third has the right error but retries
  // off, so both stay at one request.
  const Case cases[] = {
      {{ReviewErrorCode::ErrorRequestingFlow, ReviewErrorCode::NoError}, true, 2, true},
      {{ReviewErrorCode::PlayStoreNotFound}, true, 1, false},
      {{ReviewErrorCode::ErrorRequestingFlow}, false, 1, false},
  };
  for (const Case& c : cases) {
    // RequestTimes counts from zero, so requests left from the previous case would be taken for
    // new ones.
    SetUp();
    InAppReview::ScriptRequests(c.codes);
    auto* m = engine::GameObject::Create("Rate")->AddComponent<RateManager>();
    m->useRetryInitRequest = c.retry;
    EXPECT_EQ(RequestTimes(60).size(), c.requests);
    EXPECT_EQ(m->HasPreparedReview(), c.prepared);
  }
}

TEST_F(RateManagerTest, WithoutTheServiceOnlyTheStorePageWorks) {
  // An API level of 20 and an unknown level must behave alike: no request, no launch, and one page
  // opened by the store call alone.
  for (std::optional<int> level : {std::optional<int>(20), std::optional<int>()}) {
    SetUp();
    engine::PlatformVersion::SetApiLevel(level);
    RateManager* m = RateManager::Instance();
    Frames(3);
    EXPECT_EQ(InAppReview::Requests(), 0);
    m->LaunchNativeReview();
    m->LaunchMarketReview();
    Frames(3);
    EXPECT_EQ(InAppReview::Launches(), 0);
    EXPECT_EQ(engine::AppInfo::openedUrls().size(), 1u);
  }
}

TEST_F(RateManagerTest, TheFirstManagerStaysAndAnotherCopyRemovesItself) {
  RateManager* first = RateManager::Instance();
  auto* copy = engine::GameObject::Create("Copy");
  copy->AddComponent<RateManager>();
  Frames(2);
  EXPECT_EQ(RateManager::Instance(), first);
  EXPECT_FALSE(engine::GameObject::Find("Copy"));
  // The copy goes away without having made a request of its own.
  EXPECT_EQ(InAppReview::Requests(), 1);
}

}  // namespace
