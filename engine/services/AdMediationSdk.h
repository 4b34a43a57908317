#pragma once
// Stand-in for the advert mediation SDK: initialisation with a key, and banner, interstitial and
// rewarded units that load, report ready, show and report back. Every report is delivered from the main
// loop, never inside the call that caused it.
//
// The control face scripts what the real service would decide: when (or whether) the SDK reports
// initialised, how each load of a kind ends and how long it takes, and in which order a shown video
// reports. Every call is recorded. Unit ids and the key are kept for tests and never written to the log.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

enum class AdKind { Banner, Interstitial, Rewarded };

// Why a load or a show failed, logged by name (AdErrorName).
enum class AdErrorCode {
  Unspecified,
  NoFill,
  NetworkError,
  NetworkTimeout,
  NoNetwork,
  AdLoadFailed,
  FullscreenAdAlreadyShowing,
  FullscreenAdNotReady,
  InvalidConfiguration,
};
const char* AdErrorName(AdErrorCode code);
// Accepts the names of AdErrorName; false for anything else.
bool ParseAdErrorName(std::string_view name, AdErrorCode* out);

struct AdInfo {
  std::string adUnitId;
  std::string networkName;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

enum class BannerPosition { TopCenter, BottomCenter };

struct AdColor {
  float r = 0, g = 0, b = 0, a = 0;
};

// How one load ends: loaded, failed with a code, or never answered.
struct AdLoadOutcome {
  enum class Kind { Loaded, Failed, Never };
  Kind kind = Kind::Loaded;
  AdErrorCode code = AdErrorCode::Unspecified;
  static AdLoadOutcome Loaded() { return {}; }
  static AdLoadOutcome Failed(AdErrorCode c) { return {Kind::Failed, c}; }
  static AdLoadOutcome Never() { return {Kind::Never, AdErrorCode::Unspecified}; }
};

// The reports a shown rewarded video ends with, after "displayed" (except for a display failure).
enum class AdShowOrder { RewardThenHidden, Hidden, HiddenThenReward, DisplayFailed };

struct FullscreenAdReports {
  Event<const std::string&, const AdInfo&> OnAdLoadedEvent;
  Event<const std::string&, AdErrorCode> OnAdLoadFailedEvent;
  Event<const std::string&, AdErrorCode, const AdInfo&> OnAdDisplayFailedEvent;
  Event<const std::string&, const AdInfo&> OnAdDisplayedEvent;
  Event<const std::string&, const AdInfo&> OnAdHiddenEvent;
};

struct RewardedAdReports : FullscreenAdReports {
  Event<const std::string&, const AdReward&, const AdInfo&> OnAdReceivedRewardEvent;
};

struct BannerAdReports {
  Event<const std::string&, const AdInfo&> OnAdLoadedEvent;
  Event<const std::string&, AdErrorCode> OnAdLoadFailedEvent;
};

class AdMediationSdk {
 public:
  // SDK.
  static Event<>& OnSdkInitializedEvent();
  static void SetSdkKey(std::string key);
  // Initialises with the key set before: 86 letters, digits or underscores, or it never initialises.
  static void InitializeSdk();
  static bool IsWellFormedKey(std::string_view key);
  static bool IsInitialized();

  // Interstitial unit.
  static FullscreenAdReports& Interstitial();
  static void LoadInterstitial(const std::string& unit);
  static bool IsInterstitialReady(const std::string& unit);
  static void ShowInterstitial(const std::string& unit);

  // Rewarded unit.
  static RewardedAdReports& Rewarded();
  static void LoadRewardedAd(const std::string& unit);
  static bool IsRewardedAdReady(const std::string& unit);
  static void ShowRewardedAd(const std::string& unit);

  // Banner unit: created loads it.
  static BannerAdReports& Banner();
  static void CreateBanner(const std::string& unit, BannerPosition position);
  static void SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value);
  static void SetBannerBackgroundColor(const std::string& unit, AdColor color);
  static void ShowBanner(const std::string& unit);
  static void HideBanner(const std::string& unit);
  static bool IsBannerShowing(const std::string& unit);

  // Control face.
  // Seconds of real time from InitializeSdk to the initialised report; below 0: never reports.
  static void SetInitDelay(float seconds);
  // The outcomes of the next loads of a kind, in order; the last one repeats. Unscripted loads succeed.
  static void ScriptLoads(AdKind kind, std::vector<AdLoadOutcome> outcomes);
  static void SetLoadLatency(AdKind kind, float seconds);  // real time from the load to its report
  // The report orders of the next rewarded shows; the last one repeats. Unscripted: reward, then hidden.
  static void ScriptShows(std::vector<AdShowOrder> orders);
  static void SetShowSeconds(float seconds);  // how long a shown ad plays before it ends
  static void SetReward(AdReward reward);
  // Every call and report in order, e.g. "LoadRewardedAd", "rewarded loaded", "rewarded reward".
  static const std::vector<std::string>& Calls();
  static int CountCalls(std::string_view call);
  static const std::string& SdkKey();
  static std::vector<std::string> UnitIds(AdKind kind);  // units the game has used, in first-use order
  static std::vector<std::string> BannerParameters(const std::string& unit);  // "key=value"
  static bool IsShowing();
  static void ResetForTests();
};

}  // namespace engine
