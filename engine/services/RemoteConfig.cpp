/*
 * Simulates service calls by posting each answer to the main thread loop. Both classes share one
 * State, and success builds up in order: initialise, sign in, then fetch with an answer set. Call
 * counters rise at once, while outcomes are settled only when the posted task runs.
 */
#include "engine/services/RemoteConfig.h"

#include <optional>

#include "engine/core/Loop.h"

namespace engine {
namespace {

struct State {
  bool initFails = false, signInFails = false, fetchFails = false;
  bool initialized = false, signedIn = false;
  int signIns = 0, fetches = 0;
  std::optional<std::string> answer;
};

State& S() {
  static State s;
  return s;
}

}  // namespace

void HostedServices::Initialize(Done done) {
  Loop::PostToMainThread([done = std::move(done)] {
    // The failure switch is read here, not at the call, so a change made before the task runs
    // still counts.
    S().initialized = !S().initFails;
    if (done) done(S().initialized);
  });
}

bool HostedServices::IsSignedIn() { return S().signedIn; }

void HostedServices::SignInAnonymously(Done done) {
  ++S().signIns;
  Loop::PostToMainThread([done = std::move(done)] {
    // Signing in without a completed initialisation gives false, and a failed attempt also clears
    // an earlier sign-in.
    S().signedIn = S().initialized && !S().signInFails;
    if (done) done(S().signedIn);
  });
}

void HostedServices::SetInitializeFails(bool fails) { S().initFails = fails; }
void HostedServices::SetSignInFails(bool fails) { S().signInFails = fails; }
int HostedServices::SignInCount() { return S().signIns; }

void HostedServices::ResetForTests() {
  State& s = S();
  // Resets only this class's part of the shared state; the fetch settings have their own reset.
  s.initFails = s.signInFails = s.initialized = s.signedIn = false;
  s.signIns = 0;
}

Event<RemoteConfig::Status, const std::string&>& RemoteConfig::fetchCompleted() {
  static Event<Status, const std::string&> e;
  return e;
}

void RemoteConfig::FetchConfigs() {
  ++S().fetches;
  Loop::PostToMainThread([] {
    bool ok = S().signedIn && !S().fetchFails && S().answer.has_value();
    // A failed fetch still raises the event, with an empty body.
    std::string body = ok ? *S().answer : std::string();
    fetchCompleted().Invoke(ok ? Status::Success : Status::Failed, body);
  });
}

void RemoteConfig::SetAnswer(std::string json) { S().answer = std::move(json); }
void RemoteConfig::SetFetchFails(bool fails) { S().fetchFails = fails; }
int RemoteConfig::FetchCount() { return S().fetches; }

void RemoteConfig::ResetForTests() {
  S().fetchFails = false;
  S().fetches = 0;
  S().answer.reset();
  fetchCompleted().Clear();
}

}  // namespace engine
