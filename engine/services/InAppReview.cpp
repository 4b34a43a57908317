/*
 * Plays the review service from scripts: each request or launch settles its result at once, then
 * queues the callback with the chosen wait. Tick, hooked to the loop's afterUpdate, runs the
 * callbacks that have come due. A successful request issues a serial that a launch must hand back,
 * which ties the two calls together.
 */
#include "engine/services/InAppReview.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "engine/core/Loop.h"
#include "engine/core/RuntimeEpoch.h"
#include "engine/core/Time.h"
#include "engine/services/DueReports.h"

namespace engine {
namespace {

// Indexed by the enum's numeric value, so the order must match ReviewErrorCode.
constexpr const char* kNames[] = {"NoError", "ErrorRequestingFlow", "PlayStoreNotFound", "ErrorLaunchingFlow"};

struct State {
  std::vector<ReviewErrorCode> requests, launches;
  size_t nextRequest = 0, nextLaunch = 0;
  float latency = 0.5f;
  int requested = 0, launched = 0, shown = 0;
  int serial = 0;
  std::set<int> prepared;  // prepared and not yet launched
  DueReports due;
};

void Tick();

State& S() {
  static State s;
  static RuntimeEpoch epoch;
  if (epoch.Renewed()) {
    // Scripts set before the runtime came up stay; answers of a torn-down runtime are dropped.
    s.due.Clear();
    // Nothing else runs the queue, so without this hook the answers would never arrive.
    Loop::afterUpdate().Add([] { Tick(); });
  }
  return s;
}

void After(std::function<void()> action) {
  // The due time is fixed here, so a later SetLatency does not move answers already queued.
  S().due.Add(Time::realtimeSinceStartup() + S().latency, std::move(action));
}

void Tick() { S().due.RunDue(Time::realtimeSinceStartup()); }

ReviewErrorCode Next(const std::vector<ReviewErrorCode>& script, size_t& next) {
  if (script.empty()) return ReviewErrorCode::NoError;
  // The index stops at the last entry: a script of two codes answers first, second, second and so
  // on.
  ReviewErrorCode code = script[std::min(next, script.size() - 1)];
  ++next;
  return code;
}

std::optional<int>& Api() {
  static std::optional<int> level = 33;
  return level;
}

}  // namespace

const char* ReviewErrorName(ReviewErrorCode code) {
  int i = static_cast<int>(code);
  return i >= 0 && i < 4 ? kNames[i] : "Unknown";
}

// Leaves *out untouched when no name matches.
bool ParseReviewErrorName(const std::string_view name, ReviewErrorCode* out) {
  for (int i = 0; i < 4; ++i) {
    if (name == kNames[i]) {
      *out = static_cast<ReviewErrorCode>(i);
      return true;
    }
  }
  return false;
}

void InAppReview::RequestReviewFlow(RequestDone done) {
  State& s = S();
  ++s.requested;
  // The script advances when the request is made, not when its answer arrives.
  ReviewErrorCode code = Next(s.requests, s.nextRequest);
  std::optional<ReviewInfo> info;
  if (code == ReviewErrorCode::NoError) {
    info = ReviewInfo{++s.serial};
    s.prepared.insert(info->serial);
  }
  After([done = std::move(done), code, info] {
    if (done) done(code, info);
  });
}

void InAppReview::LaunchReviewFlow(ReviewInfo info, LaunchDone done) {
  State& s = S();
  ++s.launched;
  ReviewErrorCode code = ReviewErrorCode::ErrorLaunchingFlow;
  // Erasing first uses up the serial even if the scripted launch then fails. An unknown serial
  // erases nothing and leaves the launch script where it was.
  if (s.prepared.erase(info.serial) > 0) code = Next(s.launches, s.nextLaunch);
  if (code == ReviewErrorCode::NoError) ++s.shown;
  After([done = std::move(done), code] {
    if (done) done(code);
  });
}

void InAppReview::ScriptRequests(std::vector<ReviewErrorCode> codes) {
  S().requests = std::move(codes);
  S().nextRequest = 0;
}
void InAppReview::ScriptLaunches(std::vector<ReviewErrorCode> codes) {
  S().launches = std::move(codes);
  S().nextLaunch = 0;
}
void InAppReview::SetLatency(float seconds) { S().latency = std::max(0.f, seconds); }
int InAppReview::Requests() { return S().requested; }
int InAppReview::Launches() { return S().launched; }
int InAppReview::ReviewsShown() { return S().shown; }
void InAppReview::ResetForTests() {
  // The epoch lives outside State, so the Tick hook already in place stays, while queued answers,
  // scripts and counts go.
  S() = State{};
  Api() = 33;
}

std::optional<int> PlatformVersion::ApiLevel() { return Api(); }
void PlatformVersion::SetApiLevel(std::optional<int> level) { Api() = level; }

}  // namespace engine
