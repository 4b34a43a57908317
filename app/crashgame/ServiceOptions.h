#pragma once
// Runner options that script the advert and analytics stand-ins, so a person can play with adverts
// that load late, fail or never come, videos that end in any report order, and analytics that never
// becomes ready:
//
//   --ads-init SECONDS|never          the SDK reports initialised after SECONDS of real time, or never
//   --ads-load KIND=OUTCOME[,...]     how the next loads of KIND (banner, interstitial, rewarded) end:
//                                     loaded, never, or an error name (NoFill, NetworkError, ...);
//                                     the last outcome repeats
//   --ads-latency KIND=SECONDS        how long each load of KIND takes
//   --ads-show ORDER[,...]            how the next rewarded videos end: reward-hidden, hidden,
//                                     hidden-reward, display-failed; the last order repeats
//   --ads-video SECONDS               how long a shown video plays
//   --analytics STATUS                what the dependency check reports: available or a status name
//                                     (UnavailableMissing, ...); anything but available keeps the
//                                     start-up waiting
//   --review CODE[,...]               how the next in-app review requests end: NoError or an error
//                                     name (ErrorRequestingFlow, PlayStoreNotFound); the last repeats
//   --promo-list URL                  the address the menu's list of other apps is downloaded from
//   --net-probe URL                   the address that list's panel probes the network with
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/AdMediationSdk.h"
#include "engine/services/AnalyticsSdk.h"
#include "engine/services/InAppReview.h"

namespace crashgame {

struct ServiceOptions {
  std::optional<float> adsInitDelay;  // below 0: never
  std::vector<std::pair<engine::AdKind, std::vector<engine::AdLoadOutcome>>> loads;
  std::vector<std::pair<engine::AdKind, float>> latencies;
  std::vector<engine::AdShowOrder> shows;
  std::optional<float> videoSeconds;
  std::optional<engine::DependencyStatus> analytics;
  std::vector<engine::ReviewErrorCode> reviewRequests;
  std::optional<std::string> promoList, netProbe;
};

extern const char* kServiceUsage;

enum class OptionResult { NotMine, Parsed, Bad };
// Parses the option at args[i] (moving i onto its value) when it is one of the above.
OptionResult ParseServiceOption(const std::vector<std::string>& args, size_t& i, ServiceOptions* out, std::string* error);
// Hands the options to the stand-ins; call on the runtime the run plays on.
void ApplyServiceOptions(const ServiceOptions& options);
// What the run leaves planned on the phone: one line per pending local notification, soonest first.
std::string PendingNotificationLines();

}  // namespace crashgame
