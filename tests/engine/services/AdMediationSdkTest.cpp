/*
 * Drives a simulated ad SDK with scripted outcomes and compares the events it reports with an
 * expected list. The fixture turns each callback into a short string in one shared list, so a
 * single comparison covers which events came, their data and their order. Time moves through the
 * Loop alone, so delays of seconds or minutes pass without waiting. The usual path is to set a
 * key, initialise, load a unit, show it and step the loop after each request so that its events
 * arrive.
 */
#include "engine/services/AdMediationSdk.h"

#include <gtest/gtest.h>

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class AdMediationSdkTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The SDK's state is static and outlives a test, so it is reset first. The handlers added
    // below capture this fixture, and one left from an earlier test would write into a destroyed
    // object.
    AdMediationSdk::ResetForTests();
    auto& r = AdMediationSdk::Rewarded();
    r.OnAdLoadedEvent.Add([this](const std::string& u, const AdInfo&) { reports.push_back("loaded " + u); });
    r.OnAdLoadFailedEvent.Add(
        [this](const std::string& u, AdErrorCode c) { reports.push_back("failed " + u + " " + AdErrorName(c)); });
    r.OnAdDisplayedEvent.Add([this](const std::string&, const AdInfo&) { reports.emplace_back("displayed"); });
    r.OnAdDisplayFailedEvent.Add(
        [this](const std::string&, AdErrorCode c, const AdInfo&) { reports.push_back(std::string("display failed ") + AdErrorName(c)); });
    r.OnAdHiddenEvent.Add([this](const std::string&, const AdInfo&) { reports.emplace_back("hidden"); });
    r.OnAdReceivedRewardEvent.Add([this](const std::string&, const AdReward& w, const AdInfo&) {
      reports.push_back("reward " + w.label + " " + std::to_string(w.amount));
    });
    AdMediationSdk::OnSdkInitializedEvent().Add([this] { reports.emplace_back("initialized"); });
    // A well-formed key is 86 characters long, so a test can initialise without setting one of its
    // own.
    AdMediationSdk::SetSdkKey(std::string(86, 'k'));
  }
  // Steps one frame so the report of initialisation arrives, then drops it, leaving a list of ad
  // events alone.
  void Initialize() {
    AdMediationSdk::InitializeSdk();
    Loop::StepFrame(0.01f);
    reports.clear();
  }
  std::vector<std::string> reports;
};

TEST_F(AdMediationSdkTest, ReportsInitialisedAfterItsDelayOrNever) {
  AdMediationSdk::SetInitDelay(1.f);
  AdMediationSdk::InitializeSdk();
  EXPECT_TRUE(reports.empty());  // never inside the call
  // The delay is 1 second: nothing by 0.9, reported by 1.1. Staying clear of the exact moment
  // keeps frame rounding out of the result.
  Loop::RunFor(0.9f);
  EXPECT_FALSE(AdMediationSdk::IsInitialized());
  Loop::RunFor(0.2f);
  EXPECT_EQ(reports, std::vector<std::string>{"initialized"});

  Loop::Reset();
  AdMediationSdk::SetSdkKey(std::string(86, 'k'));
  // A negative delay means the report never comes, however long the loop runs.
  AdMediationSdk::SetInitDelay(-1);
  AdMediationSdk::InitializeSdk();
  Loop::RunFor(600);
  EXPECT_FALSE(AdMediationSdk::IsInitialized());
}

TEST_F(AdMediationSdkTest, OnlyAWellFormedKeyInitialises) {
  // An empty key, one that is a character short, and one of the right length whose last character
  // is not allowed.
  for (const std::string& bad : {std::string(), std::string(85, 'k'), std::string(85, 'k') + "-"}) {
    Loop::Reset();
    AdMediationSdk::SetSdkKey(bad);
    AdMediationSdk::InitializeSdk();
    Loop::RunFor(1);
    EXPECT_FALSE(AdMediationSdk::IsInitialized()) << bad;
  }
  // 5 + 81 = 86 characters; upper and lower case letters, digits and the underscore are all
  // accepted.
  EXPECT_TRUE(AdMediationSdk::IsWellFormedKey("Az_09" + std::string(81, 'x')));
}

TEST_F(AdMediationSdkTest, LoadsEndAsScriptedAfterTheirLatency) {
  Initialize();
  // Each load that really starts takes the next outcome from this list. Calls ignored because a
  // load is running or an ad is ready use none up.
  AdMediationSdk::ScriptLoads(AdKind::Rewarded, {AdLoadOutcome::Failed(AdErrorCode::NoFill), AdLoadOutcome::Loaded(),
                                                 AdLoadOutcome::Failed(AdErrorCode::NetworkError)});
  AdMediationSdk::SetLoadLatency(AdKind::Rewarded, 0.5f);
  AdMediationSdk::LoadRewardedAd("r");
  AdMediationSdk::LoadRewardedAd("r");  // one load at a time per unit
  Loop::RunFor(0.4f);
  EXPECT_TRUE(reports.empty());
  // Passes the 0.5 second latency, so the first load has failed and the unit is free to load
  // again.
  Loop::RunFor(0.2f);
  AdMediationSdk::LoadRewardedAd("r");
  Loop::RunFor(0.6f);
  EXPECT_TRUE(AdMediationSdk::IsRewardedAdReady("r"));
  // Kinds are kept apart: the same unit name loaded as rewarded is not ready as an interstitial.
  EXPECT_FALSE(AdMediationSdk::IsInterstitialReady("r"));
  AdMediationSdk::LoadRewardedAd("r");  // already loaded: nothing
  // Showing uses the loaded ad up, so the unit can load again afterwards.
  AdMediationSdk::ShowRewardedAd("r");
  Loop::RunFor(0.1f);
  AdMediationSdk::LoadRewardedAd("r");  // the last outcome repeats from here on
  Loop::RunFor(0.6f);
  AdMediationSdk::LoadRewardedAd("r");
  Loop::RunFor(0.6f);
  EXPECT_EQ(reports, (std::vector<std::string>{"failed r NoFill", "loaded r", "displayed", "reward coins 1", "hidden",
                                               "failed r NetworkError", "failed r NetworkError"}));
  // All six calls are counted, including the two that were ignored.
  EXPECT_EQ(AdMediationSdk::CountCalls("LoadRewardedAd"), 6);

  // A load that never answers keeps its unit waiting.
  AdMediationSdk::ScriptLoads(AdKind::Interstitial, {AdLoadOutcome::Never()});
  AdMediationSdk::LoadInterstitial("i");
  Loop::RunFor(60);
  EXPECT_FALSE(AdMediationSdk::IsInterstitialReady("i"));
  EXPECT_EQ(AdMediationSdk::Calls().back(), "LoadInterstitial");
}

TEST_F(AdMediationSdkTest, ShowsReportInTheScriptedOrder) {
  Initialize();
  AdMediationSdk::ScriptShows({AdShowOrder::RewardThenHidden, AdShowOrder::Hidden, AdShowOrder::HiddenThenReward,
                               AdShowOrder::DisplayFailed});
  AdMediationSdk::SetShowSeconds(30);
  // Replaces the default reward of one coin, so the reports show that the amount and label come
  // from here.
  AdMediationSdk::SetReward({"gems", 5});
  std::vector<std::vector<std::string>> perShow;
  for (int i = 0; i < 4; ++i) {
    AdMediationSdk::LoadRewardedAd("r");
    // One short step is enough for the load to finish, as no latency is set in this test. The
    // reports are then cleared to keep just those of the show.
    Loop::StepFrame(0.01f);
    reports.clear();
    AdMediationSdk::ShowRewardedAd("r");
    // The fourth show fails to display, so nothing is on screen right after the call.
    EXPECT_EQ(AdMediationSdk::IsShowing(), i != 3);
    // The two runs add up to 30.1 seconds, just past the 30 second show, so its closing events are
    // in before the list is copied. A reward may come after the ad is hidden, so being hidden does
    // not yet mean there is none.
    Loop::RunFor(29.9f);
    Loop::RunFor(0.2f);
    perShow.push_back(reports);
  }
  EXPECT_EQ(perShow, (std::vector<std::vector<std::string>>{{"displayed", "reward gems 5", "hidden"},
                                                            {"displayed", "hidden"},
                                                            {"displayed", "hidden", "reward gems 5"},
                                                            {"display failed Unspecified"}}));
  reports.clear();
  // A show without a loaded ad is reported through the display-failed event, with its own error
  // code.
  AdMediationSdk::ShowRewardedAd("r");  // nothing loaded
  Loop::StepFrame(0.01f);
  EXPECT_EQ(reports, std::vector<std::string>{"display failed FullscreenAdNotReady"});
}

TEST_F(AdMediationSdkTest, ErrorNamesRoundTrip) {
  for (AdErrorCode c : {AdErrorCode::NoFill, AdErrorCode::NetworkTimeout, AdErrorCode::InvalidConfiguration}) {
    // Starts from a code that is not among the cases, so a parse that returned true without
    // writing a result would be noticed.
    AdErrorCode back = AdErrorCode::Unspecified;
    EXPECT_TRUE(ParseAdErrorName(AdErrorName(c), &back));
    EXPECT_EQ(back, c);
  }
  AdErrorCode unused;
  // Names must match in case: "NoFill" is known, "nofill" is not.
  EXPECT_FALSE(ParseAdErrorName("nofill", &unused));
}

}  // namespace
}  // namespace engine
