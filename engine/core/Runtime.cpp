/*
 * Owns the single runtime and drives its frame step. A step advances the clock, runs posted work
 * and pending loads, then the fixed steps, Update, timers, routines and LateUpdate, and last frees
 * destroyed objects and compacts the lists. Callbacks run behind exception guards, so one that
 * throws is logged and the frame goes on.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Methods.h"
#include "engine/core/RuntimeEpoch.h"

namespace engine {
namespace {
std::unique_ptr<Runtime> g_runtime;
}  // namespace

Runtime::Runtime()
    : active_(std::make_unique<Scene>("Untitled", -1)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

Runtime& Runtime::Get() {
  static long made = 0;
  if (!g_runtime) {
    g_runtime.reset(new Runtime());
    g_runtime->generation_ = ++made;
  }
  return *g_runtime;
}

// The counter in Get starts at 1 and seen_ at 0, so the first call reports true. Asking also
// creates the runtime if there is none.
bool RuntimeEpoch::Renewed() {
  long now = Runtime::Get().generation();
  if (seen_ == now) return false;
  seen_ = now;
  return true;
}

void Runtime::Reset() {
  if (!g_runtime) return;
  Runtime& rt = *g_runtime;
  rt.StopAllRoutines();
  for (Scene* sc : {rt.active_.get(), rt.persistent_.get()}) {
    for (GameObject* root : sc->GetRootGameObjects()) rt.Destroy(root);
  }
  // Teardown callbacks run here while g_runtime is still set, so a call to Get from OnDestroy
  // finds this runtime and does not make a new one.
  rt.FlushDestroyed();
  g_runtime.reset();
}

void Runtime::Guard(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Debug::LogException(e);
  } catch (...) {
    Debug::LogException("unknown exception");
  }
}

// ---- the frame -------------------------------------------------------------------------------------

void Runtime::StepFrame(float realSeconds) {
  // The negated comparison also catches NaN, which would otherwise spread into each clock total.
  if (!(realSeconds >= 0.f) || !std::isfinite(realSeconds)) realSeconds = 0.f;
  ++clock_.frame;
  clock_.unscaledDelta = realSeconds;
  clock_.realtime += realSeconds;
  clock_.unscaledTime += realSeconds;
  // A hitch of 0.5 s with maxDelta 1/3 and timeScale 1 moves game time by 0.333 s, while the
  // unscaled and real clocks move by 0.5 s.
  clock_.delta = std::min(realSeconds, clock_.maxDelta) * clock_.timeScale;
  clock_.time += clock_.delta;
  Input::BeginFrame();

  RunPosted();

  TickLoads();
  StartPass();
  // With fixedDelta 0.02 and game time going from 0 to 0.05, two steps run and the remaining 0.01
  // carries over to the next frame. The small tolerance keeps rounding from delaying a step that
  // is due.
  while (clock_.fixedTime + clock_.fixedDelta <= clock_.time + 1e-7) {
    clock_.fixedTime += clock_.fixedDelta;
    clock_.inFixed = true;
    ForEachLive(&Component::FixedUpdate);
    Guard([&] { afterFixedUpdate_.Invoke(); });
    TickRoutines(kRoutinePhaseFixed);
    clock_.inFixed = false;
    StartPass();
  }
  ForEachLive(&Component::Update);
  TickTimers();
  TickRoutines(kRoutinePhaseUpdate);
  Guard([&] { afterUpdate_.Invoke(); });
  ForEachLive(&Component::LateUpdate);
  Guard([&] { afterLateUpdate_.Invoke(); });
  TickRoutines(kRoutinePhaseEnd);
  Guard([&] { endOfFrame_.Invoke(); });
  FlushDestroyed();
  Compact();
}

void Runtime::Compact() {
  CompactLive();
  CompactRoutines();
}

void Runtime::RunPosted() {
  std::vector<std::function<void()>> actions;
  {
    std::lock_guard<std::mutex> lock(postMutex_);
    // Swapping under the lock and running outside it lets an action call Post without deadlock;
    // what it posts runs next frame.
    actions.swap(posted_);
  }
  for (auto& a : actions) Guard(a);
}

void Runtime::Post(std::function<void()> action) {
  std::lock_guard<std::mutex> lock(postMutex_);
  posted_.push_back(std::move(action));
}

// ---- timers ----------------------------------------------------------------------------------------

void Runtime::AddTimer(Timer t, float delay) {
  t.at = clock_.time + delay;
  timers_.push_back(std::move(t));
}

void Runtime::CancelTimers(const Component* target, const std::string_view* method) {
  for (auto& t : timers_) {
    if (t.target.get() == target && (!method || t.method == *method)) t.cancelled = true;
  }
}

bool Runtime::HasTimer(const Component* target, std::string_view method) const {
  for (auto& t : timers_) {
    if (!t.cancelled && t.target.get() == target && t.method == method) return true;
  }
  return false;
}

void Runtime::TickTimers() {
  size_t n = timers_.size();
  for (size_t i = 0; i < n; ++i) {
    if (timers_[i].cancelled || clock_.time + 1e-9 < timers_[i].at) continue;
    // A copy, because the callback may add timers and reallocate the vector. Timers it adds lie
    // beyond n and wait for the next tick.
    Timer t = timers_[i];
    if (t.repeat > 0) {
      // Counting from the due time and not from now keeps the rhythm: a 1 s timer due at 3.0 but
      // fired at 3.1 is next due at 4.0.
      timers_[i].at += std::max(t.repeat, 1e-4f);
    } else {
      timers_[i].cancelled = true;
    }
    if (Object* o = t.destroyTarget.get()) {
      Destroy(o);
    } else if (Component* c = t.target.get()) {
      Guard([&] {
        if (!Methods::Call(*c, t.method)) {
          Debug::LogError("Trying to Invoke method: " + std::string(c->TypeName()) + "." + t.method +
                          " couldn't be called.");
        }
      });
    }
  }
  std::erase_if(timers_, [](const Timer& t) { return t.cancelled; });
}

}  // namespace engine
