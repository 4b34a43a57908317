#include "game/foundation/utils/Dispatcher.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/ThreadPool.h"

namespace {

struct DispatcherState {
  DispatcherState() {
    backlog.reserve(8);
    actions.reserve(8);
  }
  engine::Ref<Dispatcher> instance;
  // Set under the lock, read without it as the fast path of an empty fixed step.
  std::atomic<bool> queued{false};
  std::vector<std::function<void()>> backlog;
  std::vector<std::function<void()>> actions;
  std::mutex lock;
};

// Never destroyed: a worker thread may still post while the process exits.
DispatcherState& State() {
  static DispatcherState* state = new DispatcherState;
  return *state;
}

}  // namespace

void Dispatcher::Initialize() {
  DispatcherState& s = State();
  if (s.instance) return;
  auto* go = engine::GameObject::Create("Dispatcher");
  s.instance = go->AddComponent<Dispatcher>();
  engine::DontDestroyOnLoad(go);
}

Dispatcher* Dispatcher::instance() { return State().instance.get(); }

void Dispatcher::RunOnMainThread(std::function<void()> action) {
  DispatcherState& s = State();
  std::lock_guard guard(s.lock);
  s.backlog.push_back(std::move(action));
  s.queued.store(true, std::memory_order_release);
}

void Dispatcher::RunAsync(std::function<void()> action) { engine::ThreadPool::Run(std::move(action)); }

void Dispatcher::RunAsync(std::function<void(std::any)> action, std::any state) {
  engine::ThreadPool::Run([action = std::move(action), state = std::move(state)]() mutable { action(std::move(state)); });
}

void Dispatcher::FixedUpdate() {
  DispatcherState& s = State();
  if (!s.queued.load(std::memory_order_acquire)) return;
  {
    std::lock_guard guard(s.lock);
    s.actions.swap(s.backlog);
    s.queued.store(false, std::memory_order_release);
  }
  // A failing action ends this drain and reaches the log through the loop. The actions that ran are
  // dropped and the ones not yet run go back to the front of the backlog, so none runs twice or is lost.
  size_t ran = 0;
  struct Finish {
    DispatcherState& s;
    size_t& ran;
    ~Finish() {
      if (ran >= s.actions.size()) {
        s.actions.clear();
        return;
      }
      std::lock_guard guard(s.lock);
      s.backlog.insert(s.backlog.begin(), std::make_move_iterator(s.actions.begin() + static_cast<long>(ran)),
                       std::make_move_iterator(s.actions.end()));
      s.actions.clear();
      s.queued.store(true, std::memory_order_release);
    }
  } finish{s, ran};
  while (ran < s.actions.size()) {
    // Counted before the call so that a failing action counts as run.
    std::function<void()> action = std::move(s.actions[ran++]);
    if (action) action();
  }
}
