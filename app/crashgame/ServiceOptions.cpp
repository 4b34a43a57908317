/*
 * Reads the command-line options that script the advert, analytics, review and app-list services,
 * and hands them over later. The work is split in two: ParseServiceOption only fills a
 * ServiceOptions value, one option per call, and ApplyServiceOptions passes that value on once the
 * run's runtime has been reset. A field left unset leaves the matching setting alone, analytics
 * excepted. The small parsers return false for text they do not accept, and ParseServiceOption
 * words the message.
 */
#include "app/crashgame/ServiceOptions.h"

#include <cmath>

#include "engine/core/Text.h"
#include "engine/services/LocalNotifications.h"
#include "game/services/AppsPanel.h"

namespace crashgame {
namespace {

using engine::AdKind;
using engine::AdLoadOutcome;
using engine::AdShowOrder;

// Cuts at each comma and keeps empty parts, so there is at least one part and a stray comma
// reaches the caller's parser as an empty name. For "loaded,NoFill" the comma is at index 6: the
// first part is "loaded", start becomes 7, and the rest, "NoFill", ends the list.
std::vector<std::string> SplitList(const std::string& v) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t comma = v.find(',', start);
    parts.push_back(v.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return parts;
    start = comma + 1;
  }
}

// Accepts 0 to 3600, both included. Refusing negative numbers leaves -1 free as the mark for
// "never" in adsInitDelay.
bool ParseSeconds(const std::string& v, float* out) {
  double d = 0;
  if (!engine::text::ParsePlainNumber(v, d) || d < 0 || d > 3600) return false;
  *out = static_cast<float>(d);
  return true;
}

bool ParseKind(const std::string& v, AdKind* out) {
  if (v == "banner") *out = AdKind::Banner;
  else if (v == "interstitial") *out = AdKind::Interstitial;
  else if (v == "rewarded") *out = AdKind::Rewarded;
  else return false;
  return true;
}

bool ParseOutcome(const std::string& v, AdLoadOutcome* out) {
  if (v == "loaded") {
    *out = AdLoadOutcome::Loaded();
    return true;
  }
  if (v == "never") {
    *out = AdLoadOutcome::Never();
    return true;
  }
  engine::AdErrorCode code;
  if (!engine::ParseAdErrorName(v, &code)) return false;
  *out = AdLoadOutcome::Failed(code);
  return true;
}

bool ParseOrder(const std::string& v, AdShowOrder* out) {
  if (v == "reward-hidden") *out = AdShowOrder::RewardThenHidden;
  else if (v == "hidden") *out = AdShowOrder::Hidden;
  else if (v == "hidden-reward") *out = AdShowOrder::HiddenThenReward;
  else if (v == "display-failed") *out = AdShowOrder::DisplayFailed;
  else return false;
  return true;
}

bool ParseStatus(const std::string& v, engine::DependencyStatus* out) {
  if (v == "available") {
    *out = engine::DependencyStatus::Available;
    return true;
  }
  // Tries each status by its name. This relies on the enum values running from 0 without gaps and
  // on UnavailableOther being the last; a status added after it would not be recognised here.
  for (int s = 0; s <= static_cast<int>(engine::DependencyStatus::UnavailableOther); ++s) {
    auto status = static_cast<engine::DependencyStatus>(s);
    if (v == engine::DependencyStatusName(status)) {
      *out = status;
      return true;
    }
  }
  return false;
}

// "KIND=VALUE"
bool SplitKind(const std::string& v, AdKind* kind, std::string* rest) {
  // Only the first '=' splits: "banner=2.5" has it at index 6, giving the kind banner and the rest
  // "2.5".
  size_t eq = v.find('=');
  if (eq == std::string::npos || !ParseKind(v.substr(0, eq), kind)) return false;
  *rest = v.substr(eq + 1);
  return true;
}

}  // namespace

const char* kServiceUsage =
    "                 [--ads-init SECONDS|never] [--ads-load KIND=OUTCOME,...] [--ads-latency KIND=SECONDS]\n"
    "                 [--ads-show ORDER,...] [--ads-video SECONDS] [--analytics STATUS]\n"
    "                 [--review CODE,...] [--promo-list URL] [--net-probe URL]\n";

OptionResult ParseServiceOption(const std::vector<std::string>& args, size_t& i, ServiceOptions* o, std::string* error) {
  const std::string& a = args[i];
  // Keep this list in step with the branches below. The final else takes whatever is left as
  // --analytics, so an option named only here would have its value read as a dependency status.
  if (a != "--ads-init" && a != "--ads-load" && a != "--ads-latency" && a != "--ads-show" && a != "--ads-video" &&
      a != "--analytics" && a != "--review" && a != "--promo-list" && a != "--net-probe") {
    return OptionResult::NotMine;
  }
  if (i + 1 >= args.size()) {
    *error = a + " needs a value";
    return OptionResult::Bad;
  }
  const std::string& v = args[++i];
  auto bad = [&](const char* form) {
    *error = "bad " + a + " " + engine::text::QuoteForMessage(v) + " (" + form + ")";
    return OptionResult::Bad;
  };
  if (a == "--ads-init") {
    float s = 0;
    // A negative delay stands for never; it cannot be typed as a number, because ParseSeconds
    // refuses it.
    if (v == "never") o->adsInitDelay = -1.f;
    else if (ParseSeconds(v, &s)) o->adsInitDelay = s;
    else return bad("seconds or never");
  } else if (a == "--ads-video") {
    float s = 0;
    if (!ParseSeconds(v, &s)) return bad("seconds");
    o->videoSeconds = s;
  } else if (a == "--ads-latency") {
    AdKind kind;
    std::string rest;
    float s = 0;
    if (!SplitKind(v, &kind, &rest) || !ParseSeconds(rest, &s)) return bad("banner|interstitial|rewarded=SECONDS");
    o->latencies.emplace_back(kind, s);
  } else if (a == "--ads-load") {
    AdKind kind;
    std::string rest;
    if (!SplitKind(v, &kind, &rest)) return bad("banner|interstitial|rewarded=OUTCOME,...");
    std::vector<AdLoadOutcome> outcomes;
    for (const auto& part : SplitList(rest)) {
      AdLoadOutcome outcome;
      // The list is stored only after the loop, so one bad outcome drops the whole option.
      if (!ParseOutcome(part, &outcome)) return bad("outcomes: loaded, never or an error name such as NoFill");
      outcomes.push_back(outcome);
    }
    o->loads.emplace_back(kind, std::move(outcomes));
  } else if (a == "--ads-show") {
    for (const auto& part : SplitList(v)) {
      AdShowOrder order;
      if (!ParseOrder(part, &order)) return bad("reward-hidden, hidden, hidden-reward or display-failed");
      // Repeating --ads-show lengthens this one list, while each --ads-load adds an entry of its
      // own, applied in the order given.
      o->shows.push_back(order);
    }
  } else if (a == "--review") {
    for (const auto& part : SplitList(v)) {
      engine::ReviewErrorCode code;
      if (!engine::ParseReviewErrorName(part, &code)) return bad("NoError or an error name such as ErrorRequestingFlow");
      o->reviewRequests.push_back(code);
    }
  } else if (a == "--promo-list" || a == "--net-probe") {
    // rfind with position 0 can match only at the very start, which makes this a prefix test. It
    // is case-sensitive.
    if (v.rfind("http://", 0) != 0 && v.rfind("https://", 0) != 0) return bad("an http or https address");
    (a == "--promo-list" ? o->promoList : o->netProbe) = v;
  } else {
    engine::DependencyStatus status;
    if (!ParseStatus(v, &status)) return bad("available or a status such as UnavailableMissing");
    o->analytics = status;
  }
  return OptionResult::Parsed;
}

void ApplyServiceOptions(const ServiceOptions& o) {
  if (o.adsInitDelay) engine::AdMediationSdk::SetInitDelay(*o.adsInitDelay);
  for (const auto& [kind, outcomes] : o.loads) engine::AdMediationSdk::ScriptLoads(kind, outcomes);
  for (const auto& [kind, seconds] : o.latencies) engine::AdMediationSdk::SetLoadLatency(kind, seconds);
  if (!o.shows.empty()) engine::AdMediationSdk::ScriptShows(o.shows);
  if (o.videoSeconds) engine::AdMediationSdk::SetShowSeconds(*o.videoSeconds);
  // Set on every run, unlike the others: without --analytics the status is Available, so the
  // start-up is not kept waiting.
  engine::AnalyticsSdk::SetDependencyStatus(o.analytics.value_or(engine::DependencyStatus::Available));
  if (!o.reviewRequests.empty()) engine::InAppReview::ScriptRequests(o.reviewRequests);
  // These two are static members of AppsPanel, shared by all its instances, so Run sets them
  // before it loads the scene.
  if (o.promoList) AppsPanel::defaultConfigUrl = *o.promoList;
  if (o.netProbe) AppsPanel::probeUrl = *o.netProbe;
}

std::string PendingNotificationLines() {
  std::string out;
  for (const std::string& line : engine::LocalNotifications::Describe()) out += line + "\n";
  return out;
}

}  // namespace crashgame
