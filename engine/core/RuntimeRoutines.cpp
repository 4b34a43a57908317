/*
 * Runs coroutine states through their life: scheduled into a list, resumed when their wait is
 * over, then finished or stopped and swept out at the end of the frame. TickRoutines polls waits
 * on frames, time and predicates, while a parent waiting on a child is resumed directly by the
 * child's Finish or Stop. The coroutine frame is destroyed as soon as the routine ends, and the
 * handle is cleared with it so that it is not destroyed twice.
 */
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

void Runtime::Schedule(const std::shared_ptr<detail::CoState>& s) {
  if (s->scheduled) return;
  s->scheduled = true;
  routines_.push_back(s);
}

void Runtime::Resume(const std::shared_ptr<detail::CoState>& s) {
  if (s->done || s->stopped || s->running || !s->handle) return;
  // Holds the state alive while the body runs, even if the caller's reference is reset on the way.
  auto keep = s;
  // The old wait is cleared before resuming, because the body may set up its next wait before
  // control returns here.
  s->wait = detail::WaitKind::None;
  s->pred = nullptr;
  s->running = true;
  s->handle.resume();
  s->running = false;
  // The body stopped its own routine. Stop cannot destroy a coroutine frame that is executing, so
  // it leaves that to this point.
  if (s->stopped) {
    if (s->handle) {
      s->handle.destroy();
      s->handle = {};
    }
    return;
  }
  if (s->handle.done()) Finish(s);
}

void Runtime::Finish(const std::shared_ptr<detail::CoState>& s) {
  s->done = true;
  if (s->handle) {
    s->handle.destroy();
    s->handle = {};
  }
  auto parent = s->parent.lock();
  bool awaited = parent && parent->wait == detail::WaitKind::Child && parent->child == s;
  // An awaited task keeps its error in the state and logs nothing here. An unawaited task or a
  // plain routine has its error logged, as does an awaited plain routine, whose parent then simply
  // goes on.
  if (s->error && (!s->isTask || !awaited)) {
    try {
      std::rethrow_exception(s->error);
    } catch (const std::exception& e) {
      Debug::LogException(e);
    } catch (...) {
      Debug::LogException("unknown exception in a routine");
    }
    if (!s->isTask) s->error = nullptr;
  }
  if (awaited) {
    parent->child.reset();
    Resume(parent);
  }
}

void Runtime::Complete(const std::shared_ptr<detail::CoState>& s) { Finish(s); }

void Runtime::Stop(const std::shared_ptr<detail::CoState>& s) {
  if (s->done || s->stopped) return;
  s->stopped = true;
  if (auto child = s->child) {
    // Unlinked before the child is stopped; otherwise the child's Stop would find this state still
    // waiting for it and resume it.
    s->child.reset();
    Stop(child);
  }
  if (!s->running && s->handle) {
    s->handle.destroy();
    s->handle = {};
  }
  auto parent = s->parent.lock();
  if (parent && parent->wait == detail::WaitKind::Child && parent->child == s) {
    parent->child.reset();
    Resume(parent);  // a task sees the cancellation; a routine goes on
  }
}

void Runtime::StopRoutinesOf(const Component* c, const std::string* name) {
  // Loops over a copy, since Stop may resume a parent that starts new routines and so changes
  // routines_.
  for (auto& s : std::vector(routines_)) {
    if (!s->hasOwner || s->done || s->stopped || s->owner.get() != c) continue;
    if (name && s->name != *name) continue;
    Stop(s);
  }
}

void Runtime::StopRoutinesOn(const GameObject* g) {
  for (auto& s : std::vector(routines_)) {
    if (!s->hasOwner || s->done || s->stopped) continue;
    Component* o = s->owner.get();
    if (o && o->gameObject() == g) Stop(s);
  }
}

void Runtime::TickRoutines(int phase) {
  // Routines added during the pass are left for a later one.
  size_t n = routines_.size();
  for (size_t i = 0; i < n && i < routines_.size(); ++i) {
    auto s = routines_[i];
    if (s->done || s->stopped || s->running || !s->handle) continue;
    // The owner is gone, so the routine is stopped and not resumed.
    if (s->hasOwner && !s->owner.get()) {
      Stop(s);
      continue;
    }
    bool ready = false;
    switch (s->wait) {
      // Needs a later frame than the recorded one: a wait recorded in frame 7 is ready in frame 8,
      // even if the update phase of frame 7 is still to come.
      case detail::WaitKind::Frame: ready = phase == kRoutinePhaseUpdate && clock_.frame > s->frame; break;
      case detail::WaitKind::EndOfFrame: ready = phase == kRoutinePhaseEnd; break;
      case detail::WaitKind::FixedStep: ready = phase == kRoutinePhaseFixed; break;
      case detail::WaitKind::GameTime: ready = phase == kRoutinePhaseUpdate && clock_.time + 1e-7 >= s->until; break;
      case detail::WaitKind::RealTime: ready = phase == kRoutinePhaseUpdate && clock_.realtime + 1e-7 >= s->until; break;
      case detail::WaitKind::Predicate:
        if (phase == kRoutinePhaseUpdate) {
          try {
            ready = s->pred && s->pred();
          } catch (const std::exception& e) {
            Debug::LogException(e);
            Stop(s);
          } catch (...) {
            Debug::LogException("unknown exception in a wait predicate");
            Stop(s);
          }
        }
        break;
      // A wait on a child is not polled; the child's end resumes the parent.
      default: break;
    }
    if (ready) Resume(s);
  }
}

void Runtime::StopAllRoutines() {
  for (auto& s : std::vector(routines_)) Stop(s);
}

void Runtime::CompactRoutines() {
  std::erase_if(routines_, [](const std::shared_ptr<detail::CoState>& s) {
    // A state whose body is still on the call stack stays listed until a later sweep.
    if (s->running) return false;
    if (s->done || s->stopped) {
      s->scheduled = false;
      return true;
    }
    return false;
  });
}

namespace detail {
// Covers a routine dropped before it finished or was stopped; in the other cases the handle is
// already empty.
CoState::~CoState() {
  if (handle) handle.destroy();
}
void Schedule(const std::shared_ptr<CoState>& s) { Runtime::Get().Schedule(s); }
void ResumeNow(const std::shared_ptr<CoState>& s) { Runtime::Get().Resume(s); }
void Stop(const std::shared_ptr<CoState>& s) { Runtime::Get().Stop(s); }
void Complete(const std::shared_ptr<CoState>& s) { Runtime::Get().Complete(s); }
long CurrentFrame() { return Runtime::Get().frame(); }
double CurrentGameTime() { return Runtime::Get().gameTime(); }
double CurrentRealTime() { return Runtime::Get().realtime(); }
std::shared_ptr<CoState> Lock(CoState* s) { return s->shared_from_this(); }
void FinishEager(CoState* s) noexcept {
  // The extra reference keeps the state alive while Complete destroys the coroutine frame and
  // perhaps resumes a waiting parent.
  auto keep = s->shared_from_this();
  Runtime::Get().Complete(keep);
}
}  // namespace detail

}  // namespace engine
