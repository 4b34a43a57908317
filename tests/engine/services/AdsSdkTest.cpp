/*
 * Drives the static AdsSdk through scripted loads and both endings of a rewarded video, recording
 * its callbacks in a local list. Its state is shared across tests, so the test resets it first.
 */
#include "engine/services/AdsSdk.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AdsSdk, ControlFaceDecidesLoadsAndHowVideosEnd) {
  AdsSdk::ResetForTests();
  std::vector<std::string> calls;
  auto show = [&] {
    return AdsSdk::ShowRewarded([&] { calls.emplace_back("reward"); }, [&] { calls.emplace_back("closed"); });
  };
  EXPECT_FALSE(show());  // nothing loaded yet

  AdsSdk::FailNextLoad(2);
  AdsSdk::LoadRewarded();
  EXPECT_FALSE(AdsSdk::IsRewardedReady());
  EXPECT_EQ(AdsSdk::LastLoadError(), 2);
  AdsSdk::LoadRewarded();  // the failure was for one load only
  EXPECT_TRUE(AdsSdk::IsRewardedReady());

  ASSERT_TRUE(show());
  EXPECT_FALSE(AdsSdk::IsRewardedReady());
  EXPECT_FALSE(show());  // one video at a time
  AdsSdk::CompleteVideo();
  AdsSdk::CompleteVideo();  // nothing showing any more
  EXPECT_EQ(calls, (std::vector<std::string>{"reward", "closed"}));

  calls.clear();
  AdsSdk::LoadRewarded();
  ASSERT_TRUE(show());
  AdsSdk::CloseVideo();
  EXPECT_EQ(calls, std::vector<std::string>{"closed"});
  // The log spans both videos, because calls.clear() empties just the local list. The two refused
  // ShowRewarded calls and the second CompleteVideo leave no entry.
  EXPECT_EQ(AdsSdk::Events(), (std::vector<std::string>{"load failed 2", "load", "show", "reward", "close", "load",
                                                         "show", "close"}));
}

}  // namespace
}  // namespace engine
