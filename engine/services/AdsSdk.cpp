/*
 * Keeps one rewarded slot that moves from empty to ready on a load, to showing on a show, and back
 * to empty when the video is closed. The callbacks given at show time are stored until the control
 * face ends the video. Completing a video pays first and then goes through the same closing path
 * as an early close. All of it lives in one static state that the game and control faces share.
 */
#include "engine/services/AdsSdk.h"

#include <utility>

namespace engine {
namespace {

struct State {
  bool ready = false;
  bool showing = false;
  std::function<void()> onReward, onClosed;
  std::deque<int> failures;
  int lastError = 0;
  int interstitials = 0;
  std::vector<std::string> events;
};
State& S() {
  static State s;
  return s;
}

}  // namespace

void AdsSdk::LoadRewarded() {
  State& s = S();
  // A loaded or running video makes the request a no-op, so a queued failure is not used up by it.
  if (s.ready || s.showing) return;
  if (!s.failures.empty()) {
    s.lastError = s.failures.front();
    s.failures.pop_front();
    s.events.push_back("load failed " + std::to_string(s.lastError));
    return;
  }
  s.lastError = 0;
  s.ready = true;
  s.events.emplace_back("load");
}

bool AdsSdk::IsRewardedReady() { return S().ready; }

bool AdsSdk::ShowRewarded(std::function<void()> onReward, std::function<void()> onClosed) {
  State& s = S();
  if (!s.ready || s.showing) return false;
  // The loaded video is spent here; another show needs a new load after this one closes.
  s.ready = false;
  s.showing = true;
  s.onReward = std::move(onReward);
  s.onClosed = std::move(onClosed);
  s.events.emplace_back("show");
  return true;
}

void AdsSdk::ShowInterstitial() {
  ++S().interstitials;
  S().events.emplace_back("interstitial");
}

void AdsSdk::FailNextLoad(int errorCode) { S().failures.push_back(errorCode); }
bool AdsSdk::IsShowing() { return S().showing; }

void AdsSdk::CompleteVideo() {
  State& s = S();
  if (!s.showing) return;
  s.events.emplace_back("reward");
  // Taken out first: the callbacks may ask for the next video.
  auto reward = std::exchange(s.onReward, {});
  if (reward) reward();
  // If the reward callback already closed the video, this returns at once and onClosed does not
  // run twice.
  CloseVideo();
}

void AdsSdk::CloseVideo() {
  State& s = S();
  if (!s.showing) return;
  // Cleared before onClosed runs, so that callback can load and show the next video.
  s.showing = false;
  s.onReward = {};
  s.events.emplace_back("close");
  auto closed = std::exchange(s.onClosed, {});
  if (closed) closed();
}

int AdsSdk::LastLoadError() { return S().lastError; }
int AdsSdk::InterstitialRequests() { return S().interstitials; }
const std::vector<std::string>& AdsSdk::Events() { return S().events; }
void AdsSdk::ResetForTests() { S() = State{}; }

}  // namespace engine
