#include <gtest/gtest.h>

#include <sstream>

#include "app/crashgame/Runner.h"
#include "tests/app/InProcessRun.h"

namespace crashgame {
namespace {

Result RunWith(std::vector<std::string> args) {
  args.insert(args.begin(), {"--headless", "--memory-store", "--scene", "FoundationDemo"});
  return RunInProcess(args);
}

bool Has(const Result& r, const std::string& text) { return r.out.find(text) != std::string::npos; }

TEST(RunnerServices, AdvertsComeUpOnAnySceneAndFollowTheScriptedLoads) {
  Result ok = RunWith({"--seconds", "7"});
  ASSERT_EQ(ok.code, 0) << ok.err;
  EXPECT_TRUE(Has(ok, "AdsManager initialized!")) << ok.out;
  EXPECT_TRUE(Has(ok, "Rewarded ad loaded")) << ok.out;

  Result failing = RunWith({"--seconds", "12", "--ads-load", "rewarded=NoFill,NetworkError,loaded", "--ads-latency",
                            "rewarded=0.5"});
  ASSERT_EQ(failing.code, 0) << failing.err;
  EXPECT_TRUE(Has(failing, "Rewarded ad failed to load with error code: NoFill")) << failing.out;

  Result never = RunWith({"--seconds", "7", "--ads-init", "never", "--analytics", "UnavailableMissing"});
  ASSERT_EQ(never.code, 0) << never.err;
  EXPECT_FALSE(Has(never, "AdsManager initialized!")) << never.out;
}

TEST(RunnerServices, BadServiceOptionsAreRefused) {
  for (std::vector<std::string> bad : std::vector<std::vector<std::string>>{{"--ads-init", "soon"},
                                                                            {"--ads-init", "-1"},
                                                                            {"--ads-load", "video=loaded"},
                                                                            {"--ads-load", "rewarded=nofill"},
                                                                            {"--ads-latency", "rewarded="},
                                                                            {"--ads-show", "reward,hidden"},
                                                                            {"--ads-video", "nan"},
                                                                            {"--analytics", "broken"},
                                                                            {"--ads-show"}}) {
    Options o;
    std::string error;
    EXPECT_FALSE(ParseOptions(bad, &o, &error)) << bad[0];
    EXPECT_NE(error.find(bad[0]), std::string::npos) << error;
  }
  Options o;
  std::string error;
  ASSERT_TRUE(ParseOptions({"--ads-show", "hidden-reward,display-failed", "--ads-load", "interstitial=never"}, &o, &error))
      << error;
  EXPECT_EQ(o.services.shows, (std::vector<engine::AdShowOrder>{engine::AdShowOrder::HiddenThenReward,
                                                                engine::AdShowOrder::DisplayFailed}));
  ASSERT_EQ(o.services.loads.size(), 1u);
  EXPECT_EQ(o.services.loads[0].second[0].kind, engine::AdLoadOutcome::Kind::Never);
}

}  // namespace
}  // namespace crashgame
