/*
 * Starts coroutines on the runtime and builds small awaitable tasks out of its wait objects.
 * Starting a routine first lists its state with the runtime and then resumes it at once, so the
 * body runs to its first suspension before the caller gets the handle. After that the frame step
 * resumes it.
 */
#include <atomic>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/ThreadPool.h"

namespace engine {

RoutineHandle Routines::Start(Routine routine) {
  auto s = routine.state();
  if (!s) return {};
  Runtime& rt = Runtime::Get();
  rt.Schedule(s);
  rt.Resume(s);
  return RoutineHandle{s};
}

RoutineHandle Routines::Start(Component* owner, std::string name, Routine routine) {
  auto s = routine.state();
  if (!s) return {};
  if (!Alive(owner) || !owner->gameObject()->activeInHierarchy()) {
    Debug::LogError("Coroutine couldn't be started because the the game object '" +
                    (owner ? owner->gameObject()->name() : std::string("?")) + "' is inactive!");
    return {};
  }
  // The owner and name are set before the first resume, so a stop by owner or name can already
  // find the routine while its body runs.
  s->owner = owner;
  s->hasOwner = true;
  s->name = std::move(name);
  Runtime& rt = Runtime::Get();
  rt.Schedule(s);
  rt.Resume(s);
  return RoutineHandle{s};
}

void Routines::Stop(const RoutineHandle& h) {
  if (auto s = h.state.lock()) Runtime::Get().Stop(s);
}

Task<> Tasks::Delay(float seconds, bool scaled) {
  if (scaled) {
    co_await WaitForSeconds{seconds};
  } else {
    co_await WaitForSecondsRealtime{seconds};
  }
}

Task<> Tasks::Yield() { co_await NextFrame{}; }

Task<bool> Tasks::WithTimeout(Task<> task, float seconds) {
  double end = Runtime::Get().realtime() + seconds;
  if (!task.IsCompleted()) {
    // Named awaitable: GCC 12 mishandles temporaries with destructors inside a co_await expression.
    WaitUntil until{[task, end] { return task.IsCompleted() || Runtime::Get().realtime() + 1e-9 >= end; }};
    co_await until;
  }
  co_return task.IsCompleted();
}

Task<> Tasks::WhenAll(std::vector<Task<>> tasks) {
  for (auto& t : tasks) co_await t;
}

Task<> Tasks::Run(std::function<void()> work) {
  struct Shared {
    std::atomic<bool> done{false};
    std::exception_ptr error;
  };
  auto shared = std::make_shared<Shared>();
  ThreadPool::Run([shared, work = std::move(work)] {
    try {
      work();
    } catch (...) {
      shared->error = std::current_exception();
    }
    // The release store comes after the write to error and pairs with the acquire load in the
    // predicate. Once done reads true, the waiting side also sees the stored exception.
    shared->done.store(true, std::memory_order_release);
  });
  WaitUntil finished{[shared] { return shared->done.load(std::memory_order_acquire); }};
  co_await finished;
  if (shared->error) std::rethrow_exception(shared->error);
}

}  // namespace engine
