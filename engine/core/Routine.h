#pragma once
// Routines and tasks: C++20 coroutines resumed by the loop on the main thread.
//
//   Routine Blink() { for (;;) { co_await WaitForSeconds{0.5f}; ... } }
//   component->StartCoroutine(Blink());
//
// A Routine starts when handed to StartCoroutine and stops with its owner. A Task<T> starts at once,
// yields a value, can be awaited by other coroutines, joined by tests, cancelled, and bound to an owner.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;

class TaskCanceledError : public std::runtime_error {
 public:
  TaskCanceledError() : std::runtime_error("task canceled") {}
};

namespace detail {

enum class WaitKind { None, Frame, EndOfFrame, FixedStep, GameTime, RealTime, Predicate, Child, Signal };

struct CoState : std::enable_shared_from_this<CoState> {
  virtual ~CoState();
  std::coroutine_handle<> handle;
  Ref<Component> owner;
  bool hasOwner = false;
  std::string name;
  WaitKind wait = WaitKind::None;
  double until = 0;
  long frame = 0;
  std::function<bool()> pred;
  std::shared_ptr<CoState> child;
  std::weak_ptr<CoState> parent;
  bool scheduled = false;
  bool running = false;
  bool done = false;
  bool stopped = false;
  bool isTask = false;
  std::exception_ptr error;
};

template <class T>
struct TypedState : CoState {
  std::optional<T> value;
};
template <>
struct TypedState<void> : CoState {};

// Scheduler entry points (implemented by the runtime).
void Schedule(const std::shared_ptr<CoState>& s);
void ResumeNow(const std::shared_ptr<CoState>& s);
void Stop(const std::shared_ptr<CoState>& s);
void Complete(const std::shared_ptr<CoState>& s);  // for states without a coroutine frame
long CurrentFrame();
double CurrentGameTime();
double CurrentRealTime();
std::shared_ptr<CoState> Lock(CoState* s);

// Finishes a coroutine that reached its end during its eager first run, outside the scheduler.
void FinishEager(CoState* s) noexcept;

struct FinalAwaiter {
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const noexcept {
    CoState* s = h.promise().state;
    if (!s->running) FinishEager(s);  // may destroy this frame: nothing touches it afterwards
  }
  void await_resume() const noexcept {}
};

struct PromiseBase {
  CoState* state = nullptr;
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() { state->error = std::current_exception(); }
};

template <class P>
CoState& StateOf(std::coroutine_handle<P> h) {
  return *h.promise().state;
}

}  // namespace detail

// Awaitables --------------------------------------------------------------------------------------

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const {
    auto& s = detail::StateOf(h);
    s.wait = detail::WaitKind::Frame;
    s.frame = detail::CurrentFrame();
  }
  void await_resume() const noexcept {}
};

namespace detail {
// Waits for a phase of the loop: the end of the frame or the next fixed step.
template <WaitKind K>
struct PhaseWait {
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const {
    StateOf(h).wait = K;
  }
  void await_resume() const noexcept {}
};

// Waits `seconds` of game time (GameTime) or of real time (RealTime).
template <WaitKind K>
struct TimedWait {
  float seconds;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const {
    auto& s = StateOf(h);
    s.wait = K;
    s.until = (K == WaitKind::GameTime ? CurrentGameTime() : CurrentRealTime()) + seconds;
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

using WaitForEndOfFrame = detail::PhaseWait<detail::WaitKind::EndOfFrame>;
using WaitForFixedUpdate = detail::PhaseWait<detail::WaitKind::FixedStep>;
// Game time: stretches under slow motion, never ends at time scale 0.
using WaitForSeconds = detail::TimedWait<detail::WaitKind::GameTime>;
// Real time: unaffected by the time scale.
using WaitForSecondsRealtime = detail::TimedWait<detail::WaitKind::RealTime>;

// Checked once per frame after the updates; a true predicate at the first check still waits for it.
struct WaitUntil {
  std::function<bool()> pred;
  bool await_ready() const { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    auto& s = detail::StateOf(h);
    s.wait = detail::WaitKind::Predicate;
    s.pred = std::move(pred);
  }
  void await_resume() const noexcept {}
};

struct WaitWhile {
  std::function<bool()> pred;
  bool await_ready() const { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    auto& s = detail::StateOf(h);
    s.wait = detail::WaitKind::Predicate;
    auto p = std::move(pred);
    s.pred = [p] { return !p(); };
  }
  void await_resume() const noexcept {}
};

namespace detail {
// Suspends the awaiting coroutine until `target` completes (or is stopped).
inline bool AwaitChild(CoState& self, const std::shared_ptr<CoState>& target) {
  if (target->done || target->stopped) return false;
  self.wait = WaitKind::Child;
  self.child = target;
  target->parent = Lock(&self);
  return true;
}
}  // namespace detail

// Routine --------------------------------------------------------------------------------------------

class Routine {
 public:
  struct promise_type : detail::PromiseBase {
    Routine get_return_object() {
      auto s = std::make_shared<detail::TypedState<void>>();
      s->handle = std::coroutine_handle<promise_type>::from_promise(*this);
      state = s.get();
      return Routine(std::move(s));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    void return_void() {}
  };

  Routine() = default;
  Routine(Routine&&) noexcept = default;
  Routine& operator=(Routine&&) noexcept = default;
  Routine(const Routine&) = delete;

  const std::shared_ptr<detail::CoState>& state() const { return state_; }

  // `co_await Child();` runs the child under the same owner and waits for it to end.
  struct Awaiter {
    std::shared_ptr<detail::CoState> target;
    bool await_ready() const { return !target || target->done; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) {
      auto& self = detail::StateOf(h);
      target->owner = self.owner;
      target->hasOwner = self.hasOwner;
      detail::Schedule(target);
      detail::ResumeNow(target);
      return detail::AwaitChild(self, target);
    }
    void await_resume() const {}
  };
  Awaiter operator co_await() && { return Awaiter{std::move(state_)}; }

 private:
  explicit Routine(std::shared_ptr<detail::CoState> s) : state_(std::move(s)) {}
  std::shared_ptr<detail::CoState> state_;
};

struct RoutineHandle {
  std::weak_ptr<detail::CoState> state;
  bool IsRunning() const {
    auto s = state.lock();
    return s && !s->done && !s->stopped;
  }
  explicit operator bool() const { return IsRunning(); }
};

namespace Routines {
// Starts a routine with no owner (it runs until it ends or is stopped by handle).
RoutineHandle Start(Routine routine);
// Starts a routine owned by `owner` (same as owner->StartCoroutine).
RoutineHandle Start(Component* owner, std::string name, Routine routine);
void Stop(const RoutineHandle& h);
}  // namespace Routines

// Task -----------------------------------------------------------------------------------------------

template <class T = void>
class Task;

namespace detail {
struct EagerStart {
  bool await_ready() const noexcept { return false; }
  template <class P>
  bool await_suspend(std::coroutine_handle<P> h) {
    auto s = Lock(h.promise().state);
    Schedule(s);
    return false;  // run the body at once
  }
  void await_resume() const noexcept {}
};

template <class T>
struct TaskPromiseBase : PromiseBase {
  EagerStart initial_suspend() noexcept { return {}; }
};
template <class T>
struct TaskPromise : TaskPromiseBase<T> {
  Task<T> get_return_object();
  template <class U>
  void return_value(U&& v) {
    static_cast<TypedState<T>*>(this->state)->value.emplace(std::forward<U>(v));
  }
};
template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
  Task<void> get_return_object();
  void return_void() {}
};
}  // namespace detail

template <class T>
class Task {
 public:
  using promise_type = detail::TaskPromise<T>;

  Task() = default;
  explicit Task(std::shared_ptr<detail::TypedState<T>> s) : state_(std::move(s)) {}

  bool valid() const { return state_ != nullptr; }
  bool IsCompleted() const { return state_ && (state_->done || state_->stopped); }
  bool IsCompletedSuccessfully() const { return state_ && state_->done && !state_->error; }
  bool IsFaulted() const { return state_ && state_->done && state_->error; }
  bool IsCanceled() const { return state_ && state_->stopped; }

  // The result of a completed task; rethrows its failure, throws TaskCanceledError when canceled.
  decltype(auto) Result() const {
    if (!state_ || state_->stopped) throw TaskCanceledError();
    if (state_->error) std::rethrow_exception(state_->error);
    if (!state_->done) throw std::logic_error("task not completed");
    if constexpr (!std::is_void_v<T>) return (*state_->value);
  }

  // Cancels the task (and what it awaits) when `owner` is destroyed or switched off.
  Task& BindOwner(Component* owner) {
    if (state_) {
      state_->owner = owner;
      state_->hasOwner = true;
    }
    return *this;
  }
  void Cancel() {
    if (state_) detail::Stop(state_);
  }

  struct Awaiter {
    std::shared_ptr<detail::TypedState<T>> target;
    bool await_ready() const { return target->done || target->stopped; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) {
      return detail::AwaitChild(detail::StateOf(h), target);
    }
    decltype(auto) await_resume() const {
      if (target->stopped) throw TaskCanceledError();
      if (target->error) std::rethrow_exception(target->error);
      if constexpr (!std::is_void_v<T>) return std::move(*target->value);
    }
  };
  Awaiter operator co_await() const { return Awaiter{state_}; }

  const std::shared_ptr<detail::TypedState<T>>& state() const { return state_; }

 private:
  std::shared_ptr<detail::TypedState<T>> state_;
};

namespace detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() {
  auto s = std::make_shared<TypedState<T>>();
  s->handle = std::coroutine_handle<TaskPromise<T>>::from_promise(*this);
  s->isTask = true;
  this->state = s.get();
  return Task<T>(std::move(s));
}
inline Task<void> TaskPromise<void>::get_return_object() {
  auto s = std::make_shared<TypedState<void>>();
  s->handle = std::coroutine_handle<TaskPromise<void>>::from_promise(*this);
  s->isTask = true;
  this->state = s.get();
  return Task<void>(std::move(s));
}
}  // namespace detail

// A task completed by code (an SDK callback, say) instead of by a coroutine body.
template <class T = void>
class TaskCompletionSource {
 public:
  TaskCompletionSource() : state_(std::make_shared<detail::TypedState<T>>()) {
    state_->isTask = true;
    detail::Schedule(state_);
  }
  Task<T> task() const { return Task<T>(state_); }
  template <class U = T>
  bool SetResult(U&& v) {
    if (state_->done || state_->stopped) return false;
    if constexpr (!std::is_void_v<T>) state_->value.emplace(std::forward<U>(v));
    detail::Complete(state_);
    return true;
  }
  bool SetResult()
    requires std::is_void_v<T>
  {
    if (state_->done || state_->stopped) return false;
    detail::Complete(state_);
    return true;
  }
  bool SetException(std::exception_ptr e) {
    if (state_->done || state_->stopped) return false;
    state_->error = std::move(e);
    detail::Complete(state_);
    return true;
  }
  bool SetCanceled() {
    if (state_->done || state_->stopped) return false;
    detail::Stop(state_);
    return true;
  }

 private:
  std::shared_ptr<detail::TypedState<T>> state_;
};

namespace Tasks {
// Completes after `seconds` of real time (or game time when `scaled`).
Task<> Delay(float seconds, bool scaled = false);
// Completes on the next frame.
Task<> Yield();
// True when `task` completed within `seconds` of real time; false on time-out (the task goes on).
Task<bool> WithTimeout(Task<> task, float seconds);
Task<> WhenAll(std::vector<Task<>> tasks);
// Runs `work` on the thread pool; the task completes on the main thread.
Task<> Run(std::function<void()> work);
}  // namespace Tasks

}  // namespace engine
