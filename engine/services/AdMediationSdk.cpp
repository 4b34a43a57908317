/*
 * Plays an ad service inside the process: outcomes, delays and rewards come from the Script and
 * Set calls, and reports arrive later as events. All state sits in one State reached through S().
 * Load and Show log the call, update a Unit and queue closures with After; Tick runs those that
 * are due after the loop's update, and they raise the events. A caller sets the key, initializes,
 * waits for the initialized event, loads a unit, waits for its loaded event and then shows it.
 */
#include "engine/services/AdMediationSdk.h"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/RuntimeEpoch.h"
#include "engine/core/Time.h"
#include "engine/services/DueReports.h"

namespace engine {
namespace {

// Serves both directions, AdErrorName and ParseAdErrorName, so a new code needs just one entry
// here.
constexpr std::pair<AdErrorCode, const char*> kErrorNames[] = {
    {AdErrorCode::Unspecified, "Unspecified"},
    {AdErrorCode::NoFill, "NoFill"},
    {AdErrorCode::NetworkError, "NetworkError"},
    {AdErrorCode::NetworkTimeout, "NetworkTimeout"},
    {AdErrorCode::NoNetwork, "NoNetwork"},
    {AdErrorCode::AdLoadFailed, "AdLoadFailed"},
    {AdErrorCode::FullscreenAdAlreadyShowing, "FullscreenAdAlreadyShowing"},
    {AdErrorCode::FullscreenAdNotReady, "FullscreenAdNotReady"},
    {AdErrorCode::InvalidConfiguration, "InvalidConfiguration"},
};

// These words begin the log entries for reports, such as "rewarded loaded", which CountCalls
// compares exactly.
const char* KindName(AdKind k) {
  switch (k) {
    case AdKind::Banner: return "banner";
    case AdKind::Interstitial: return "interstitial";
    case AdKind::Rewarded: return "rewarded";
  }
  return "?";
}

// A fullscreen unit goes from loading to ready to showing, and showing uses up ready. A banner
// keeps ready, so it can be hidden and shown again without another load.
struct Unit {
  AdKind kind = AdKind::Rewarded;
  bool loading = false;
  bool ready = false;
  bool showing = false;  // a fullscreen ad on screen, or a banner made visible
  std::vector<std::string> parameters;
};

template <class T>
struct Script {
  std::vector<T> items;
  size_t next = 0;
  // The next scripted item, the last one again once the script is played out.
  bool Take(T* out) {
    // Leaves *out alone when nothing is scripted, so the caller's default stands.
    if (items.empty()) return false;
    *out = items[std::min(next, items.size() - 1)];
    // next stops at the size: with items A and B the calls yield A, B, B, B.
    if (next < items.size()) ++next;
    return true;
  }
};


struct State {
  Event<> onInitialized;
  FullscreenAdReports interstitial;
  RewardedAdReports rewarded;
  BannerAdReports banner;

  std::string key;
  bool initializing = false;
  bool initialized = false;
  // Negative means initialization is never answered.
  float initDelay = 0;
  // Scripts belong to a kind, not a unit: two rewarded units draw from the same sequence.
  std::map<AdKind, Script<AdLoadOutcome>> loads;
  std::map<AdKind, float> latency;
  Script<AdShowOrder> shows;
  float showSeconds = 0;
  AdReward reward{"coins", 1};

  std::map<std::string, Unit> units;
  // The map sorts by id; this keeps the order of first use for UnitIds.
  std::vector<std::string> unitOrder;
  // Shared by interstitial and rewarded ads, so one blocks the other. Banners do not count.
  int showingFullscreen = 0;
  // Holds requests and reports together, in the order they happened.
  std::vector<std::string> calls;
  DueReports pending;
};

void Tick();

// The first access after the runtime is renewed starts from a fresh State, dropping subscribers,
// scripts and queued reports, and hooks Tick into the loop. The object is assigned in place, so
// references to its event groups remain valid.
State& S() {
  static State s;
  static RuntimeEpoch epoch;
  if (epoch.Renewed()) {
    s = State{};
    Loop::afterUpdate().Add([] { Tick(); });
  }
  return s;
}

double Now() { return Time::realtimeSinceStartup(); }

// Reports wait at least for the next tick of the loop, so none arrives inside the call that caused it.
void After(float seconds, std::function<void()> action) {
  // Negative delays count as zero.
  S().pending.Add(Now() + std::max(0.f, seconds), std::move(action));
}

void Tick() { S().pending.RunDue(Now()); }

void Record(std::string call) { S().calls.push_back(std::move(call)); }

// Creates the unit on first mention, and that first kind sticks: an id first loaded as rewarded is
// not reported ready as an interstitial later. Map entries do not move, so the reference survives
// the adding of other units.
Unit& UnitOf(AdKind kind, const std::string& id) {
  State& s = S();
  auto [it, fresh] = s.units.try_emplace(id);
  if (fresh) {
    it->second.kind = kind;
    s.unitOrder.push_back(id);
  }
  return it->second;
}

AdInfo InfoOf(const std::string& unit) { return AdInfo{unit, "standin"}; }

// Logs before raising the event, so a handler already finds the entry in Calls.
void ReportLoaded(AdKind kind, const std::string& unit) {
  State& s = S();
  Record(std::string(KindName(kind)) + " loaded");
  AdInfo info = InfoOf(unit);
  if (kind == AdKind::Interstitial) s.interstitial.OnAdLoadedEvent(unit, info);
  if (kind == AdKind::Rewarded) s.rewarded.OnAdLoadedEvent(unit, info);
  if (kind == AdKind::Banner) s.banner.OnAdLoadedEvent(unit, info);
}

void ReportLoadFailed(AdKind kind, const std::string& unit, AdErrorCode code) {
  State& s = S();
  Record(std::string(KindName(kind)) + " load failed " + AdErrorName(code));
  if (kind == AdKind::Interstitial) s.interstitial.OnAdLoadFailedEvent(unit, code);
  if (kind == AdKind::Rewarded) s.rewarded.OnAdLoadFailedEvent(unit, code);
  if (kind == AdKind::Banner) s.banner.OnAdLoadFailedEvent(unit, code);
}

void Load(AdKind kind, const std::string& unit, const char* call) {
  State& s = S();
  Record(call);
  Unit& u = UnitOf(kind, unit);
  // Such a repeat is logged but brings no report of its own.
  if (u.loading || u.ready) return;  // one ad per unit at a time
  // This failure leaves loading unset, so each further attempt reports again. It also returns
  // before the script is read, so a refused load uses up no outcome.
  if (!s.initialized || unit.empty()) {
    After(0, [kind, unit] { ReportLoadFailed(kind, unit, AdErrorCode::InvalidConfiguration); });
    return;
  }
  AdLoadOutcome outcome;
  s.loads[kind].Take(&outcome);
  if (outcome.kind == AdLoadOutcome::Kind::Never) {
    // Later loads of this unit return early until the state is replaced.
    u.loading = true;  // the unit waits for an answer that never comes
    return;
  }
  u.loading = true;
  After(s.latency[kind], [kind, unit, outcome] {
    // Looks the unit up again by id, since the state may have been reset while the report waited.
    Unit& v = UnitOf(kind, unit);
    // Flags change before the event, so a handler can retry a failed load or show a loaded ad
    // right away.
    v.loading = false;
    if (outcome.kind == AdLoadOutcome::Kind::Loaded) {
      v.ready = true;
      ReportLoaded(kind, unit);
    } else {
      ReportLoadFailed(kind, unit, outcome.code);
    }
  });
}

void ReportDisplayFailed(FullscreenAdReports& reports, AdKind kind, const std::string& unit, AdErrorCode code) {
  Record(std::string(KindName(kind)) + " display failed " + AdErrorName(code));
  reports.OnAdDisplayFailedEvent(unit, code, InfoOf(unit));
}

// The showing test ties the decrement to an actual show, so ending twice does not push the count
// below zero.
void EndShow(AdKind kind, const std::string& unit) {
  State& s = S();
  Unit& u = UnitOf(kind, unit);
  if (u.showing) {
    u.showing = false;
    --s.showingFullscreen;
  }
}

void Show(AdKind kind, const std::string& unit, const char* call) {
  State& s = S();
  Record(call);
  FullscreenAdReports& reports = kind == AdKind::Rewarded ? static_cast<FullscreenAdReports&>(s.rewarded) : s.interstitial;
  Unit& u = UnitOf(kind, unit);
  // A running ad takes precedence over a missing one when the code is chosen. A ready ad refused
  // here stays ready and can be shown later.
  if (s.showingFullscreen > 0 || !u.ready) {
    AdErrorCode code = s.showingFullscreen > 0 ? AdErrorCode::FullscreenAdAlreadyShowing : AdErrorCode::FullscreenAdNotReady;
    After(0, [&reports, kind, unit, code] { ReportDisplayFailed(reports, kind, unit, code); });
    return;
  }
  AdShowOrder order = AdShowOrder::RewardThenHidden;
  // Only rewarded shows consume the script; without one the reward comes first, then hidden.
  // Interstitials always just end.
  if (kind == AdKind::Rewarded) s.shows.Take(&order);
  if (kind == AdKind::Interstitial) order = AdShowOrder::Hidden;
  // The ad is spent even if its display then fails, so another show needs another load.
  u.ready = false;
  if (order == AdShowOrder::DisplayFailed) {
    After(0, [&reports, kind, unit] { ReportDisplayFailed(reports, kind, unit, AdErrorCode::Unspecified); });
    return;
  }
  // Taken now rather than with the displayed report, so a second Show in the same frame is
  // refused.
  u.showing = true;
  ++s.showingFullscreen;
  After(0, [&reports, kind, unit] {
    Record(std::string(KindName(kind)) + " displayed");
    reports.OnAdDisplayedEvent(unit, InfoOf(unit));
  });
  auto reward = [unit] {
    Record("rewarded reward");
    // The reward is read when the report runs, so a SetReward during the ad still counts.
    S().rewarded.OnAdReceivedRewardEvent(unit, S().reward, InfoOf(unit));
  };
  auto hidden = [&reports, kind, unit] {
    // Frees the slot before the event, so a hidden handler can show the next ad. In
    // RewardThenHidden a reward handler cannot, because the slot is still taken.
    EndShow(kind, unit);
    Record(std::string(KindName(kind)) + " hidden");
    reports.OnAdHiddenEvent(unit, InfoOf(unit));
  };
  // With 0 seconds the displayed, reward and hidden reports fall due together, so the order in
  // which they are added matters.
  float end = s.showSeconds;
  switch (order) {
    case AdShowOrder::RewardThenHidden:
      After(end, reward);
      After(end, hidden);
      break;
    case AdShowOrder::Hidden:
      After(end, hidden);
      break;
    case AdShowOrder::HiddenThenReward:
      After(end, hidden);
      After(end, reward);
      break;
    // Already handled above; no ending is queued for it.
    case AdShowOrder::DisplayFailed:
      break;
  }
}

}  // namespace

const char* AdErrorName(AdErrorCode code) {
  for (auto& [c, name] : kErrorNames) {
    if (c == code) return name;
  }
  return "Unspecified";
}

// Matches the exact spelling, case included, and leaves *out untouched on failure.
bool ParseAdErrorName(std::string_view name, AdErrorCode* out) {
  for (auto& [c, n] : kErrorNames) {
    if (name == n) {
      *out = c;
      return true;
    }
  }
  return false;
}

Event<>& AdMediationSdk::OnSdkInitializedEvent() { return S().onInitialized; }

// The key is read by InitializeSdk, so it must be set before that call. The log gets the call's
// name, not the key.
void AdMediationSdk::SetSdkKey(std::string key) {
  Record("SetSdkKey");
  S().key = std::move(key);
}

// Checks the shape alone: 86 ASCII letters, digits or underscores.
bool AdMediationSdk::IsWellFormedKey(std::string_view key) {
  return key.size() == 86 && std::all_of(key.begin(), key.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
         });
}

void AdMediationSdk::InitializeSdk() {
  State& s = S();
  Record("InitializeSdk");
  if (s.initializing || s.initialized) return;
  // Remains set after a rejected key or a service that never answers, so later calls return early.
  s.initializing = true;
  if (!IsWellFormedKey(s.key)) {
    // As the service would: an account key it cannot read never initialises. The key itself stays out.
    Record("sdk key rejected");
    Debug::LogError("[AdMediationSdk] the SDK key is not a well-formed key; the SDK does not initialise");
    return;
  }
  if (s.initDelay < 0) return;  // the service never answers
  After(s.initDelay, [] {
    State& t = S();
    t.initializing = false;
    // Set before the event, so a handler can start loading at once.
    t.initialized = true;
    Record("sdk initialized");
    t.onInitialized();
  });
}

bool AdMediationSdk::IsInitialized() { return S().initialized; }

FullscreenAdReports& AdMediationSdk::Interstitial() { return S().interstitial; }
void AdMediationSdk::LoadInterstitial(const std::string& unit) { Load(AdKind::Interstitial, unit, "LoadInterstitial"); }
// Uses find instead of UnitOf, so asking about an unknown id does not create a unit.
bool AdMediationSdk::IsInterstitialReady(const std::string& unit) {
  auto it = S().units.find(unit);
  return it != S().units.end() && it->second.kind == AdKind::Interstitial && it->second.ready;
}
void AdMediationSdk::ShowInterstitial(const std::string& unit) { Show(AdKind::Interstitial, unit, "ShowInterstitial"); }

RewardedAdReports& AdMediationSdk::Rewarded() { return S().rewarded; }
void AdMediationSdk::LoadRewardedAd(const std::string& unit) { Load(AdKind::Rewarded, unit, "LoadRewardedAd"); }
bool AdMediationSdk::IsRewardedAdReady(const std::string& unit) {
  auto it = S().units.find(unit);
  return it != S().units.end() && it->second.kind == AdKind::Rewarded && it->second.ready;
}
void AdMediationSdk::ShowRewardedAd(const std::string& unit) { Show(AdKind::Rewarded, unit, "ShowRewardedAd"); }

BannerAdReports& AdMediationSdk::Banner() { return S().banner; }
// Logs two entries, this one and "LoadBanner". The banner stays invisible until ShowBanner is
// called after it has loaded.
void AdMediationSdk::CreateBanner(const std::string& unit, BannerPosition position) {
  Record(position == BannerPosition::BottomCenter ? "CreateBanner bottom-center" : "CreateBanner top-center");
  Load(AdKind::Banner, unit, "LoadBanner");
}
void AdMediationSdk::SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) {
  Record("SetBannerExtraParameter");
  // Entries pile up: setting the same key twice keeps both, in order.
  UnitOf(AdKind::Banner, unit).parameters.push_back(key + "=" + value);
}
void AdMediationSdk::SetBannerBackgroundColor(const std::string& unit, AdColor color) {
  Record("SetBannerBackgroundColor");
  UnitOf(AdKind::Banner, unit).parameters.push_back("background=" + std::to_string(color.r) + "," + std::to_string(color.g) +
                                                    "," + std::to_string(color.b) + "," + std::to_string(color.a));
}
void AdMediationSdk::ShowBanner(const std::string& unit) {
  Record("ShowBanner");
  Unit& u = UnitOf(AdKind::Banner, unit);
  // A show before the banner is ready is not remembered; the caller must repeat it after the
  // loaded event.
  if (u.ready) u.showing = true;
}
void AdMediationSdk::HideBanner(const std::string& unit) {
  Record("HideBanner");
  UnitOf(AdKind::Banner, unit).showing = false;
}
bool AdMediationSdk::IsBannerShowing(const std::string& unit) {
  auto it = S().units.find(unit);
  return it != S().units.end() && it->second.kind == AdKind::Banner && it->second.showing;
}

// Not clamped like the other times, because a negative value has a meaning here.
void AdMediationSdk::SetInitDelay(float seconds) { S().initDelay = seconds; }
// Replaces the kind's earlier script and starts again from its first outcome.
void AdMediationSdk::ScriptLoads(AdKind kind, std::vector<AdLoadOutcome> outcomes) {
  S().loads[kind] = Script<AdLoadOutcome>{std::move(outcomes), 0};
}
// Read when a load begins; loads already waiting keep their old delay.
void AdMediationSdk::SetLoadLatency(AdKind kind, float seconds) { S().latency[kind] = std::max(0.f, seconds); }
void AdMediationSdk::ScriptShows(std::vector<AdShowOrder> orders) { S().shows = Script<AdShowOrder>{std::move(orders), 0}; }
void AdMediationSdk::SetShowSeconds(float seconds) { S().showSeconds = std::max(0.f, seconds); }
void AdMediationSdk::SetReward(AdReward reward) { S().reward = std::move(reward); }
const std::vector<std::string>& AdMediationSdk::Calls() { return S().calls; }
// Counts entries equal to the whole text, so "LoadBanner" does not match "banner loaded".
int AdMediationSdk::CountCalls(std::string_view call) {
  return static_cast<int>(std::count(S().calls.begin(), S().calls.end(), call));
}
const std::string& AdMediationSdk::SdkKey() { return S().key; }
std::vector<std::string> AdMediationSdk::UnitIds(AdKind kind) {
  std::vector<std::string> ids;
  for (const auto& id : S().unitOrder) {
    if (S().units[id].kind == kind) ids.push_back(id);
  }
  return ids;
}
std::vector<std::string> AdMediationSdk::BannerParameters(const std::string& unit) {
  auto it = S().units.find(unit);
  return it == S().units.end() ? std::vector<std::string>{} : it->second.parameters;
}
bool AdMediationSdk::IsShowing() { return S().showingFullscreen > 0; }
// Clears subscribers, key, scripts, log and queued reports. The Tick hook lives in the loop,
// outside State, so it stays and is not added again.
void AdMediationSdk::ResetForTests() {
  State& s = S();
  s = State{};
}

}  // namespace engine
