/*
 * Runs tweens: a shared list of cores is advanced in passes, and each core turns its position in
 * seconds into an eased value for a setter. Control goes from UpdateAll to Advance (direction and
 * delay), then GotoPosition (loop and completion callbacks), then ApplyAt (the value, or the
 * children of a sequence). Tween and Sequence are handles that configure or drive a core. Startup
 * reads the start value, so it comes before the first value is applied; From does that work
 * itself. A tween added to a sequence leaves the list and is moved by its parent.
 */
#include "engine/ui/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Math.h"
#include "engine/core/RuntimeEpoch.h"

namespace engine {

Ease Tweens::defaultEase = Ease::OutQuad;
float Tweens::timeScale = 1.f;
bool Tweens::defaultAutoKill = true;

namespace detail {
namespace {

struct TweenList {
  std::vector<std::shared_ptr<TweenCore>> tweens;
  bool stepping = false;
};

// Declared early because L() subscribes it to the loop while its body calls L().
void UpdateAll(float scaledDt, float unscaledDt, bool fromLoop);

TweenList& L() {
  static TweenList list;
  static RuntimeEpoch epoch;
  // A renewed epoch drops the old tweens and subscribes again. The subscription sits inside this
  // branch so that UpdateAll is not added on each call.
  if (epoch.Renewed()) {
    list = TweenList{};
    Tweens::timeScale = 1.f;
    Loop::afterUpdate().Add([] { UpdateAll(Time::deltaTime(), Time::unscaledDeltaTime(), true); });
  }
  return list;
}

// Runs a user callback so that a std::exception from it is logged and the remaining tweens still
// get their update. An empty function is skipped.
void Guarded(const std::function<void()>& fn) {
  if (!fn) return;
  try {
    fn();
  } catch (const std::exception& e) {
    Debug::LogException(e);
  }
}

void UpdateAll(float scaledDt, float unscaledDt, bool fromLoop) {
  TweenList& l = L();
  // Callbacks may create tweens, which grows the list during the loop. The copy keeps the
  // iteration valid and the cores alive.
  auto snapshot = l.tweens;
  long frame = Time::frameCount();
  for (auto& t : snapshot) {
    if (!t->active || t->inSequence) continue;
    // Tested before the playing flag, so paused tweens of a destroyed target are removed too.
    if (t->TargetGone()) {
      t->DoKill(false);
      continue;
    }
    if (!t->playing) continue;
    // A tween made during this frame starts moving on the next one.
    if (fromLoop && t->createdFrame == frame) continue;
    // Tweens::timeScale applies in both time modes: with 0.5, a frame of 0.02 s moves a tween by
    // 0.01 s.
    float dt = (t->unscaled ? unscaledDt : scaledDt) * Tweens::timeScale;
    t->Advance(dt);
  }
  // Killed tweens go here, not in DoKill. Adopted ones go too, since their sequence now holds
  // them.
  std::erase_if(l.tweens, [](const std::shared_ptr<TweenCore>& t) { return !t->active || t->inSequence; });
}

}  // namespace

// Stamps the current defaults on the core, so settings that must differ have to be written after
// this call.
void RegisterTween(const std::shared_ptr<TweenCore>& core) {
  core->createdFrame = Time::frameCount();
  core->ease = Tweens::defaultEase;
  core->autoKill = Tweens::defaultAutoKill;
  L().tweens.push_back(core);
}

float TweenCore::FullDuration() const {
  // A negative result means endless, and callers test for it before clamping or comparing.
  // Otherwise a duration of 2 with 3 loops gives 6.
  if (loops < 0) return -1;
  return duration * static_cast<float>(std::max(loops, 1));
}

bool TweenCore::TargetGone() const {
  // A tween without a target is not tied to the life of an object.
  if (!hasTargetHandle) return false;
  auto h = targetHandle.lock();
  return !h || !h->alive;
}

void TweenCore::Startup() {
  if (started) return;
  // Set first, so a call from inside onStart returns at once.
  started = true;
  if (startup) startup();
  // Comes after startup() because the relative end is the start value plus the offset.
  if (relative && makeRelative) makeRelative();
  Guarded(onStart);
}

void TweenCore::ApplyAt(float pos) {
  if (duration <= 0) {
    // With no duration there is no progress to compute: the end value of the last loop is applied,
    // or the start value when playing backwards at 0.
    if (apply) apply(backwards && pos <= 0 ? 0.f : 1.f, std::max(loops, 1) - 1);
    if (isSequence) {
      for (auto& it : items) {
        if (it.tween) {
          it.tween->Startup();
          it.tween->GotoPosition(it.tween->FullDuration() < 0 ? 0 : it.tween->FullDuration(), true);
        }
      }
    }
    return;
  }
  // With a duration of 2, position 5 is loop 2 (counted from 0) and local time 1, so u is 0.5.
  int loop = static_cast<int>(std::floor(pos / duration));
  float local = pos - loop * duration;
  float full = FullDuration();
  // At the exact end the division would give a loop past the last one at local time 0, which shows
  // the start value. With 3 loops of 2 s, position 6 becomes loop 2 at local time 2 instead.
  if (full >= 0 && pos >= full) {
    loop = std::max(loops, 1) - 1;
    local = duration;
  }
  float u = local / duration;
  // Odd yoyo loops run the progress in reverse: u 0.25 in loop 1 is eased as 0.75. An even number
  // of loops therefore ends on the start value.
  bool back = loopType == LoopType::Yoyo && (loop % 2 == 1);
  float e = EaseValue(isSequence ? ease : ease, back ? 1 - u : u);
  if (isSequence) {
    // Time inside the timeline; the sequence's own ease shapes it.
    float s = e * duration;
    std::vector<Item*> order;
    for (auto& it : items) order.push_back(&it);
    // Items run in time order, and the stable sort keeps list order for equal times. Pointers are
    // sorted so that items itself keeps its order.
    std::stable_sort(order.begin(), order.end(), [](Item* a, Item* b) { return a->at < b->at; });
    for (Item* it : order) {
      if (it->tween) {
        auto& c = *it->tween;
        float childStart = it->at + c.delay;
        // A child that has not been reached stays unstarted, so its start value is read when its
        // turn comes and can continue from what an earlier child left. A child that has started is
        // still updated, which brings it back to 0 when the timeline moves back.
        if (s < childStart && !c.started) continue;
        c.Startup();
        float cf = c.FullDuration();
        // A child at 1 with delay 0.5 is at its own position 0.5 when s is 2. The delay is counted
        // here because children do not pass through Advance. An endless child has no upper limit.
        float cp = std::max(0.f, s - childStart);
        if (cf >= 0) cp = std::min(cp, cf);
        c.GotoPosition(cp, true);
      } else if (!it->fired && s >= it->at) {
        // Marked before the call, so the callback runs once until a restart or a new loop clears
        // the flag.
        it->fired = true;
        Guarded(it->callback);
      }
    }
    return;
  }
  if (apply) apply(e, loop);
}

// The single place where a position changes loops or completes a tween. With fireCallbacks false
// the step callbacks are left out, but reaching the end while not backwards still finishes the
// tween and runs onComplete.
void TweenCore::GotoPosition(float pos, bool fireCallbacks) {
  if (!active) return;
  float full = FullDuration();
  float before = position;
  // Endless tweens are not clamped, so their position keeps growing.
  if (full >= 0) pos = std::clamp(pos, 0.f, full);
  position = pos;
  if (duration > 0 && fireCallbacks && !backwards) {
    int loopsBefore = static_cast<int>(std::floor(before / duration));
    int loopsNow = static_cast<int>(std::floor(pos / duration));
    // Set directly at the end so that rounding in the division cannot lose the last loop.
    if (full >= 0 && pos >= full) loopsNow = std::max(loops, 1);
    for (int i = loopsBefore; i < loopsNow; ++i) {
      // Entering a new loop of a restarting sequence replays its callbacks and restores its tweens.
      if (isSequence && loopType != LoopType::Yoyo && (full < 0 || (i + 1) * duration < full)) {
        ApplyAt(i * duration + duration);
        // Goes in reverse list order, so when several children drive the same property, the start
        // value of the first one in the list is applied last and stays.
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
          if (it->tween && it->tween->started) {
            // Without clearing this the child would not finish again in the next loop.
            it->tween->complete = false;
            it->tween->position = 0;
            it->tween->ApplyAt(0);
          }
          it->fired = false;
        }
      }
      // The final step is left to the completion branch below. With 3 loops of 1 s, a jump from
      // 0.5 to 3 runs this twice and the branch once.
      if (i + 1 < loopsNow || full < 0 || pos < full) Guarded(onStepComplete);
    }
  }
  ApplyAt(pos);
  Guarded(onUpdate);
  if (full >= 0 && pos >= full && !complete && !backwards) {
    if (fireCallbacks) Guarded(onStepComplete);
    Finish();
  }
}

void TweenCore::Finish() {
  // Both flags are set before onComplete, so the callback sees a finished tween.
  complete = true;
  playing = false;
  if (!inSequence) {
    Guarded(onComplete);
    // The callback may already have killed the tween, hence the test of active. Children of a
    // sequence are not killed here, because the parent may loop or rewind over them.
    if (autoKill && active) DoKill(true);
  } else {
    Guarded(onComplete);
  }
}

void TweenCore::Advance(float dt) {
  if (!active || !playing) return;
  // Playing backwards ignores the delay and stops at 0. It does not complete or kill the tween, so
  // it can be played forward again.
  if (backwards) {
    float p = position - dt;
    if (p <= 0) {
      p = 0;
      playing = false;
    }
    GotoPosition(p, false);
    return;
  }
  if (delayElapsed < delay) {
    delayElapsed += dt;
    if (delayElapsed < delay) return;
    // Time beyond the delay goes into the tween: with delay 1, 0.9 already waited and a step of
    // 0.25, it starts 0.15 s in.
    dt = delayElapsed - delay;
  }
  Startup();
  GotoPosition(position + dt, true);
}

void TweenCore::DoKill(bool callCallbacks) {
  if (!active) return;
  // Cleared first, so a nested or second kill returns early and onKill runs at most once.
  active = false;
  playing = false;
  for (auto& it : items) {
    // Children die with their sequence, without their own onKill.
    if (it.tween) it.tween->DoKill(false);
  }
  if (callCallbacks) Guarded(onKill);
}

template <class T>
T LerpValue(const T& a, const T& b, float t) {
  // There is no clamp: an eased t outside 0 to 1 goes past the ends. From 2 to 10 at 0.25 the
  // result is 4.
  return a + (b - a) * t;
}
template <>
Color LerpValue(const Color& a, const Color& b, float t) {
  // Blends each channel separately, alpha included.
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
template <class T>
T Minus(const T& a, const T& b) {
  return a - b;
}
template <>
Color Minus(const Color& a, const Color& b) {
  return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}

template <class T>
Tween MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration,
                     const Object* target) {
  auto core = std::make_shared<TweenCore>();
  struct Values {
    T start{}, end{};
  };
  // The start and end values are shared by the lambdas below, so a change made by startup,
  // makeRelative or makeFrom is seen by apply.
  auto v = std::make_shared<Values>();
  v->end = end;
  core->duration = std::max(0.f, duration);
  core->startup = [v, getter] { v->start = getter(); };
  // The core owns the lambdas that use this pointer; a shared_ptr in them would be a cycle that
  // keeps the core alive forever.
  TweenCore* raw = core.get();
  core->apply = [v, setter, raw](float e, int loop) {
    T from = v->start;
    // Each incremental loop begins where the last one ended: from 0 to 10, loop 2 at progress 0.5
    // gives 25.
    if (raw->loopType == LoopType::Incremental && loop > 0) from = from + Minus(v->end, v->start) * static_cast<float>(loop);
    T to = from + Minus(v->end, v->start);
    setter(LerpValue(from, to, e));
  };
  // Start 3 and offset 5 give end 8. It reads v->start, so startup must have run.
  core->makeRelative = [v] { v->end = v->start + v->end; };
  core->makeFrom = [v, raw, getter] {
    T now = getter();
    v->start = v->end;
    v->end = now;
    // Keeps Startup from reading the start value again, which would overwrite the swapped one.
    raw->started = true;
    raw->ApplyAt(0);
  };
  RegisterTween(core);
  Tween t(core);
  if (target) t.SetTarget(target);
  return t;
}

// The template body is in this file, so other files can link only against the types listed here. A
// further value type needs its own line.
template Tween MakeValueTween<float>(std::function<float()>, std::function<void(float)>, float, float, const Object*);
template Tween MakeValueTween<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float,
                                       const Object*);
template Tween MakeValueTween<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float,
                                       const Object*);
template Tween MakeValueTween<Color>(std::function<Color()>, std::function<void(Color)>, Color, float, const Object*);

}  // namespace detail

// ---- handle ------------------------------------------------------------------------------------------

Tween& Tween::SetEase(Ease ease) {
  // Unset takes the default as it is at this call; later changes of the default do not reach this
  // tween.
  if (core_) core_->ease = ease == Ease::Unset ? Tweens::defaultEase : ease;
  return *this;
}
Tween& Tween::SetDelay(float s) {
  if (core_) core_->delay = std::max(0.f, s);
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  if (core_) {
    core_->loops = loops < 0 ? -1 : std::max(loops, 1);
    core_->loopType = type;
  }
  return *this;
}
Tween& Tween::SetUpdate(bool unscaled) {
  if (core_) core_->unscaled = unscaled;
  return *this;
}
Tween& Tween::SetAutoKill(bool on) {
  if (core_) core_->autoKill = on;
  return *this;
}
Tween& Tween::SetTarget(const Object* target) {
  if (core_) {
    // The raw pointer is for matching in calls such as Kill and TweensOf. Whether the object still
    // lives is decided by the weak handle.
    core_->target = target;
    core_->hasTargetHandle = target != nullptr;
    core_->targetHandle = target ? target->handle() : std::weak_ptr<ObjectHandle>();
  }
  return *this;
}
Tween& Tween::SetId(std::string id) {
  if (core_) core_->id = std::move(id);
  return *this;
}
Tween& Tween::SetRelative(bool relative) {
  if (core_) core_->relative = relative;
  return *this;
}
Tween& Tween::From() {
  // Has an effect only before the tween starts, and only on value tweens: sequences and intervals
  // have no makeFrom.
  if (core_ && core_->makeFrom && !core_->started) core_->makeFrom();
  return *this;
}
Tween& Tween::OnStart(std::function<void()> fn) {
  if (core_) core_->onStart = std::move(fn);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
  if (core_) core_->onUpdate = std::move(fn);
  return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
  if (core_) core_->onStepComplete = std::move(fn);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
  if (core_) core_->onComplete = std::move(fn);
  return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
  if (core_) core_->onKill = std::move(fn);
  return *this;
}

void Tween::Kill(bool complete) {
  if (!core_ || !core_->active) return;
  // With autoKill on, completing has already killed the tween, and DoKill then returns without a
  // second onKill.
  if (complete) Complete();
  core_->DoKill(true);
}

void Tween::Complete() {
  if (!core_ || !core_->active || core_->complete) return;
  // Holds the core while callbacks run, even if one of them resets this handle.
  auto keep = core_;
  keep->delayElapsed = keep->delay;
  keep->Startup();
  float full = keep->FullDuration();
  if (full < 0) {
    // Endless: the end of the current loop.
    float d = keep->duration;
    // Position 2.5 with a duration of 1 goes to 3.
    float end = d > 0 ? (std::floor(keep->position / d) + 1) * d : 0;
    keep->GotoPosition(end, true);
    return;
  }
  // GotoPosition does not finish a tween that is playing backwards.
  keep->backwards = false;
  keep->GotoPosition(full, true);
}

void Tween::Pause() {
  if (core_) core_->playing = false;
}
void Tween::Play() {
  // A completed tween does not resume here; Restart or PlayBackwards clears the complete flag.
  if (core_ && core_->active && !core_->complete) core_->playing = true;
}
void Tween::PlayForward() {
  if (!core_ || !core_->active) return;
  core_->backwards = false;
  if (!core_->complete) core_->playing = true;
}
void Tween::PlayBackwards() {
  if (!core_ || !core_->active) return;
  core_->backwards = true;
  core_->complete = false;
  core_->playing = true;
}
void Tween::Restart(bool includeDelay) {
  if (!core_ || !core_->active) return;
  core_->backwards = false;
  core_->complete = false;
  core_->delayElapsed = includeDelay ? 0 : core_->delay;
  // Startup must come before ApplyAt(0), which shows the start value it reads. The position is
  // then set directly, so no loop callbacks run.
  core_->Startup();
  core_->position = 0;
  for (auto& it : core_->items) it.fired = false;
  core_->ApplyAt(0);
  core_->playing = true;
}
void Tween::Rewind() {
  if (!core_ || !core_->active) return;
  Restart();
  core_->playing = false;
}
// Skips the delay and the step callbacks. Without andPlay the playing state is left alone, so a
// running tween goes on from the new position.
void Tween::Goto(float seconds, bool andPlay) {
  if (!core_ || !core_->active) return;
  core_->delayElapsed = core_->delay;
  core_->Startup();
  core_->GotoPosition(seconds, false);
  if (andPlay && !core_->complete) core_->playing = true;
}

bool Tween::IsActive() const { return core_ && core_->active; }
bool Tween::IsPlaying() const { return core_ && core_->active && core_->playing; }
bool Tween::IsComplete() const { return core_ && core_->complete; }
bool Tween::IsBackwards() const { return core_ && core_->backwards; }
float Tween::Duration(bool includeLoops) const {
  if (!core_) return 0;
  return includeLoops ? core_->FullDuration() : core_->duration;
}
float Tween::Elapsed(bool includeLoops) const {
  if (!core_) return 0;
  if (includeLoops || core_->duration <= 0) return core_->position;
  // With a duration of 2, position 5 gives 1. A position exactly on a loop boundary gives 0.
  return core_->position - std::floor(core_->position / core_->duration) * core_->duration;
}
float Tween::ElapsedPercentage(bool includeLoops) const {
  float d = Duration(includeLoops);
  // Endless tweens measured with loops land here too, because their duration is -1.
  if (d <= 0) return IsComplete() ? 1.f : 0.f;
  return std::clamp(Elapsed(includeLoops) / d, 0.f, 1.f);
}
float Tween::delay() const { return core_ ? core_->delay : 0; }
int Tween::CompletedLoops() const {
  if (!core_ || core_->duration <= 0) return core_ && core_->complete ? 1 : 0;
  // The small addition counts a loop whose position fell just short of the boundary through
  // rounding.
  return static_cast<int>(std::floor(core_->position / core_->duration + 1e-6f));
}
const Object* Tween::target() const { return core_ ? core_->target : nullptr; }
const std::string& Tween::id() const {
  static const std::string none;
  return core_ ? core_->id : none;
}

// ---- sequence ----------------------------------------------------------------------------------------

Sequence::Sequence(const Tween& t) {
  if (t.core() && t.core()->isSequence) core_ = t.core();
}

namespace {
// Takes `t` out of the running list into the sequence. A tween already in a sequence, killed or the
// sequence itself cannot be added.
bool Adopt(detail::TweenCore* seq, const Tween& t) {
  auto c = t.core();
  if (!seq || !c || c.get() == seq || !c->active || c->inSequence) {
    Debug::LogWarning("[Tween] a tween that is killed or already nested cannot join a sequence");
    return false;
  }
  // From here UpdateAll skips the tween and then drops it from the list.
  c->inSequence = true;
  c->playing = true;
  return true;
}
float Span(const detail::TweenCore& c) {
  float f = c.FullDuration();
  // An endless child counts as one loop, which keeps the sequence length finite. Delay 0.5 and 3
  // loops of 1 s give 3.5. The value is taken when the child is added, so set its delay and loops
  // before that.
  return c.delay + (f < 0 ? c.duration : f);
}
}  // namespace

Sequence& Sequence::Append(const Tween& t) {
  if (!Adopt(core_.get(), t)) return *this;
  // After appending A (2 s) and B (1 s), B starts at 2 and the length is 3. Joining C (4 s) puts
  // it at 2 as well and the length becomes 6.
  core_->lastStart = core_->duration;
  core_->items.push_back({t.core(), {}, core_->duration, false});
  core_->duration += Span(*t.core());
  return *this;
}
Sequence& Sequence::Join(const Tween& t) {
  if (!Adopt(core_.get(), t)) return *this;
  float at = core_->lastStart;
  core_->items.push_back({t.core(), {}, at, false});
  core_->duration = std::max(core_->duration, at + Span(*t.core()));
  return *this;
}
Sequence& Sequence::Insert(float at, const Tween& t) {
  if (!Adopt(core_.get(), t)) return *this;
  at = std::max(0.f, at);
  // A later Join lines up with the inserted tween.
  core_->lastStart = at;
  core_->items.push_back({t.core(), {}, at, false});
  core_->duration = std::max(core_->duration, at + Span(*t.core()));
  return *this;
}
Sequence& Sequence::Prepend(const Tween& t) {
  if (!Adopt(core_.get(), t)) return *this;
  float d = Span(*t.core());
  // Everything already placed moves later by the span of the new tween: items at 0 and 2 become 1
  // and 3 for a span of 1.
  for (auto& it : core_->items) it.at += d;
  core_->items.insert(core_->items.begin(), {t.core(), {}, 0, false});
  core_->duration += d;
  core_->lastStart = 0;
  return *this;
}
Sequence& Sequence::AppendInterval(float s) {
  // The gap is only extra length; no item stands for it.
  if (core_) core_->duration += std::max(0.f, s);
  return *this;
}
Sequence& Sequence::PrependInterval(float s) {
  if (!core_) return *this;
  s = std::max(0.f, s);
  for (auto& it : core_->items) it.at += s;
  core_->duration += s;
  return *this;
}
// Placed at the current end without adding time, so callbacks appended in a row run in that order.
Sequence& Sequence::AppendCallback(std::function<void()> fn) { return InsertCallback(core_ ? core_->duration : 0, std::move(fn)); }
Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
  if (core_) core_->items.push_back({nullptr, std::move(fn), std::max(0.f, at), false});
  return *this;
}
Sequence& Sequence::PrependCallback(std::function<void()> fn) {
  // Being first in the list, it runs before other items at time 0.
  if (core_) core_->items.insert(core_->items.begin(), {nullptr, std::move(fn), 0, false});
  return *this;
}

// ---- entry points ------------------------------------------------------------------------------------

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
  return detail::MakeValueTween<float>(std::move(getter), std::move(setter), end, duration, nullptr);
}

Tween Tweens::Interval(float duration) {
  auto core = std::make_shared<detail::TweenCore>();
  core->duration = std::max(0.f, duration);
  detail::RegisterTween(core);
  return Tween(core);
}

Sequence Tweens::CreateSequence() {
  auto core = std::make_shared<detail::TweenCore>();
  core->isSequence = true;
  detail::RegisterTween(core);
  // Must follow RegisterTween, which sets the default ease. A curved ease here would bend the
  // timing of all children.
  core->ease = Ease::Linear;
  return Sequence(Tween(core));
}

Tween Tweens::DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
  // The wait is the duration, not the delay, and fn is the completion callback, so killing the
  // tween without completing it drops the call.
  Tween t = Interval(delay);
  t.SetUpdate(ignoreTimeScale).OnComplete(std::move(fn));
  return t;
}

namespace {
template <class Pred>
std::vector<std::shared_ptr<detail::TweenCore>> Matching(Pred&& p) {
  std::vector<std::shared_ptr<detail::TweenCore>> out;
  for (auto& t : detail::L().tweens) {
    // Collects copies before anything is changed, so callbacks run by Kill or Complete can alter
    // the list. Children of sequences are left to their parent.
    if (t->active && !t->inSequence && p(*t)) out.push_back(t);
  }
  return out;
}
int KillEach(const std::vector<std::shared_ptr<detail::TweenCore>>& ts, bool complete) {
  for (auto& t : ts) Tween(t).Kill(complete);
  return static_cast<int>(ts.size());
}
}  // namespace

int Tweens::Kill(const Object* target, bool complete) {
  return KillEach(Matching([&](const detail::TweenCore& t) { return target && t.target == target; }), complete);
}
int Tweens::Kill(const std::string& id, bool complete) {
  return KillEach(Matching([&](const detail::TweenCore& t) { return t.id == id; }), complete);
}
int Tweens::KillAll(bool complete) {
  return KillEach(Matching([](const detail::TweenCore&) { return true; }), complete);
}
int Tweens::Complete(const Object* target) {
  auto ts = Matching([&](const detail::TweenCore& t) { return target && t.target == target; });
  for (auto& t : ts) Tween(t).Complete();
  return static_cast<int>(ts.size());
}
int Tweens::CompleteAll() {
  // Endless tweens have no end to complete and are left running.
  auto ts = Matching([](const detail::TweenCore& t) { return t.FullDuration() >= 0; });
  for (auto& t : ts) Tween(t).Complete();
  return static_cast<int>(ts.size());
}
bool Tweens::IsTweening(const Object* target) {
  return !Matching([&](const detail::TweenCore& t) { return t.target == target && t.playing; }).empty();
}
std::vector<Tween> Tweens::TweensOf(const Object* target) {
  std::vector<Tween> out;
  for (auto& t : Matching([&](const detail::TweenCore& c) { return c.target == target; })) out.emplace_back(t);
  return out;
}
int Tweens::PlayingCount() {
  return static_cast<int>(Matching([](const detail::TweenCore& t) { return t.playing; }).size());
}
int Tweens::ActiveCount() {
  return static_cast<int>(Matching([](const detail::TweenCore&) { return true; }).size());
}
// Passing false also moves tweens created in this frame, which the loop would hold back until the
// next one.
void Tweens::Step(float seconds) { detail::UpdateAll(seconds, seconds, false); }

}  // namespace engine
