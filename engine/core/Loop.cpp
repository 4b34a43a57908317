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
std::vector<std::function<void()>>& StartupHooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}
}  // namespace

void Loop::AddStartupHook(std::function<void()> hook) { StartupHooks().push_back(std::move(hook)); }

void Loop::StepFrame(float realSeconds) {
  Runtime& rt = Runtime::Get();
  if (!rt.startupDone) {
    rt.startupDone = true;
    for (auto& h : StartupHooks()) Runtime::Guard(h);
  }
  rt.StepFrame(realSeconds);
  // What the frame stored reaches the file soon, whatever ends the process later.
  PlayerPrefs::CommitInBackground();
}

void Loop::RunFor(float seconds, float fps) {
  float dt = 1.f / (fps > 0 ? fps : 60.f);
  long frames = std::lround(std::ceil(seconds / dt - 1e-6));
  for (long i = 0; i < frames; ++i) StepFrame(dt);
}

bool Loop::RunUntil(const std::function<bool()>& done, float limitSeconds, float fps) {
  float dt = 1.f / (fps > 0 ? fps : 60.f);
  double end = Runtime::Get().realtime + limitSeconds;
  if (done()) return true;
  while (Runtime::Get().realtime + 1e-9 < end) {
    StepFrame(dt);
    if (done()) return true;
  }
  return false;
}

void Loop::PostToMainThread(std::function<void()> action) {
  Runtime& rt = Runtime::Get();
  std::lock_guard<std::mutex> lock(rt.postMutex);
  rt.posted.push_back(std::move(action));
}

Event<>& Loop::afterFixedUpdate() { return Runtime::Get().afterFixedUpdate; }
Event<>& Loop::afterUpdate() { return Runtime::Get().afterUpdate; }
Event<>& Loop::afterLateUpdate() { return Runtime::Get().afterLateUpdate; }
Event<>& Loop::endOfFrame() { return Runtime::Get().endOfFrame; }

void Loop::Reset() {
  Runtime::Reset();
  Input::ResetForTests();
  Application::ResetForTests();
}

// ---- Time ------------------------------------------------------------------------------------------

float Time::deltaTime() {
  Runtime& rt = Runtime::Get();
  return rt.inFixed ? rt.fixedDelta : rt.delta;
}
float Time::unscaledDeltaTime() { return Runtime::Get().unscaledDelta; }
float Time::time() {
  Runtime& rt = Runtime::Get();
  return static_cast<float>(rt.inFixed ? rt.fixedTime : rt.time);
}
float Time::unscaledTime() { return static_cast<float>(Runtime::Get().unscaledTime); }
float Time::fixedDeltaTime() { return Runtime::Get().fixedDelta; }
void Time::SetFixedDeltaTime(float seconds) {
  if (seconds > 0.f && std::isfinite(seconds)) Runtime::Get().fixedDelta = seconds;
}
float Time::fixedTime() { return static_cast<float>(Runtime::Get().fixedTime); }
float Time::timeScale() { return Runtime::Get().timeScale; }
void Time::SetTimeScale(float scale) {
  Runtime::Get().timeScale = (std::isfinite(scale) && scale > 0.f) ? scale : 0.f;
}
float Time::maximumDeltaTime() { return Runtime::Get().maxDelta; }
void Time::SetMaximumDeltaTime(float seconds) {
  if (seconds > 0.f) Runtime::Get().maxDelta = seconds;
}
float Time::realtimeSinceStartup() { return static_cast<float>(Runtime::Get().realtime); }
long Time::frameCount() { return Runtime::Get().frame; }
bool Time::inFixedTimeStep() { return Runtime::Get().inFixed; }

}  // namespace engine
