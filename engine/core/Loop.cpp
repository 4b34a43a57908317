/*
 * Drives the runtime frame by frame and exposes its clock through Time. RunFor and RunUntil both
 * go through StepFrame, which runs the start-up hooks once before the first frame and submits
 * stored settings after each frame. Time reads and adjusts the clock held by Runtime and keeps no
 * state of its own.
 */
#include "engine/core/Loop.h"

#include <cmath>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// A local static, so hooks can be added from static initialisers in other sources whatever their
// order.
std::vector<std::function<void()>>& StartupHooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}
}  // namespace

void Loop::AddStartupHook(std::function<void()> hook) { StartupHooks().push_back(std::move(hook)); }

void Loop::StepFrame(float realSeconds) {
  Runtime& rt = Runtime::Get();
  if (!rt.startupDone_) {
    // Set before the hooks run, so a hook that steps a frame itself doesn't start them again.
    rt.startupDone_ = true;
    for (auto& h : StartupHooks()) Runtime::Guard(h);
  }
  rt.StepFrame(realSeconds);
  // What the frame stored reaches the file soon, whatever ends the process later.
  PlayerPrefs::CommitInBackground();
}

void Loop::RunFor(float seconds, float fps) {
  // A zero, negative or NaN rate falls back to 60.
  float dt = 1.f / (fps > 0 ? fps : 60.f);
  // Rounds up to whole frames: 0.6 s at 4 fps is 2.4 steps and runs 3. The 1e-6 stops a tiny
  // rounding excess from adding a frame, and 0.5 s still gives 2.
  long frames = std::lround(std::ceil(seconds / dt - 1e-6));
  for (long i = 0; i < frames; ++i) StepFrame(dt);
}

bool Loop::RunUntil(const std::function<bool()>& done, float limitSeconds, float fps) {
  float dt = 1.f / (fps > 0 ? fps : 60.f);
  double end = Runtime::Get().realtime() + limitSeconds;
  // Checked before stepping, so a condition that already holds costs no frame, even with a limit
  // of zero.
  if (done()) return true;
  while (Runtime::Get().realtime() + 1e-9 < end) {
    StepFrame(dt);
    if (done()) return true;
  }
  return false;
}

void Loop::PostToMainThread(std::function<void()> action) {
  Runtime::Get().Post(std::move(action));
}

Event<>& Loop::afterFixedUpdate() { return Runtime::Get().afterFixedUpdate(); }
Event<>& Loop::afterUpdate() { return Runtime::Get().afterUpdate(); }
Event<>& Loop::afterLateUpdate() { return Runtime::Get().afterLateUpdate(); }
Event<>& Loop::endOfFrame() { return Runtime::Get().endOfFrame(); }

void Loop::Reset() {
  // The list of start-up hooks is not emptied by a reset.
  Runtime::Reset();
  Input::ResetForTests();
  Application::ResetForTests();
}

// ---- Time ------------------------------------------------------------------------------------------

float Time::deltaTime() {
  const auto& c = Runtime::Get().clock_;
  // Inside a fixed step callers get the fixed delta, so the same code works in both kinds of
  // update; time() switches likewise.
  return c.inFixed ? c.fixedDelta : c.delta;
}
float Time::unscaledDeltaTime() { return Runtime::Get().clock_.unscaledDelta; }
float Time::time() {
  const auto& c = Runtime::Get().clock_;
  return static_cast<float>(c.inFixed ? c.fixedTime : c.time);
}
float Time::unscaledTime() { return static_cast<float>(Runtime::Get().clock_.unscaledTime); }
float Time::fixedDeltaTime() { return Runtime::Get().clock_.fixedDelta; }
void Time::SetFixedDeltaTime(float seconds) {
  // A rejected value leaves the current step unchanged.
  if (seconds > 0.f && std::isfinite(seconds)) Runtime::Get().clock_.fixedDelta = seconds;
}
float Time::fixedTime() { return static_cast<float>(Runtime::Get().clock_.fixedTime); }
float Time::timeScale() { return Runtime::Get().clock_.timeScale; }
void Time::SetTimeScale(float scale) {
  // Here a negative, NaN or infinite scale becomes 0 instead of being ignored.
  Runtime::Get().clock_.timeScale = (std::isfinite(scale) && scale > 0.f) ? scale : 0.f;
}
float Time::maximumDeltaTime() { return Runtime::Get().clock_.maxDelta; }
void Time::SetMaximumDeltaTime(float seconds) {
  // NaN fails the comparison and is ignored, while infinity is accepted.
  if (seconds > 0.f) Runtime::Get().clock_.maxDelta = seconds;
}
float Time::realtimeSinceStartup() { return static_cast<float>(Runtime::Get().clock_.realtime); }
long Time::frameCount() { return Runtime::Get().clock_.frame; }
bool Time::inFixedTimeStep() { return Runtime::Get().clock_.inFixed; }

}  // namespace engine
