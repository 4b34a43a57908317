/*
 * Runs posted jobs on a few shared worker threads. Jobs pass through one queue, first in first
 * out, though several can run at once and finish in another order. The queue, the count of running
 * jobs and the quit flag share one mutex.
 */
#include "engine/core/ThreadPool.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {
class Pool {
 public:
  Pool() {
    // Clamps to 2..4 threads: 16 cores give 4, and an unknown count, reported as 0, gives 2.
    unsigned n = std::max(2u, std::min(4u, std::thread::hardware_concurrency()));
    for (unsigned i = 0; i < n; ++i) workers_.emplace_back([this] { Work(); });
  }
  ~Pool() {
    {
      std::lock_guard<std::mutex> l(m_);
      quit_ = true;
    }
    cv_.notify_all();
    for (auto& w : workers_) w.join();
  }
  void Post(std::function<void()> f) {
    {
      std::lock_guard<std::mutex> l(m_);
      q_.push_back(std::move(f));
    }
    cv_.notify_one();
  }
  void WaitIdle() {
    std::unique_lock<std::mutex> l(m_);
    idle_.wait(l, [this] { return q_.empty() && busy_ == 0; });
  }

 private:
  void Work() {
    for (;;) {
      std::function<void()> f;
      {
        std::unique_lock<std::mutex> l(m_);
        cv_.wait(l, [this] { return quit_ || !q_.empty(); });
        // Reached with an empty queue only when quitting, so jobs still queued at shutdown run
        // first.
        if (q_.empty()) return;
        f = std::move(q_.front());
        q_.pop_front();
        // Raised under the lock that popped the job; otherwise WaitIdle could see an empty queue
        // and no busy worker.
        ++busy_;
      }
      try {
        f();
      } catch (...) {
        // Work items report their own failures; a throw must not take the worker down.
      }
      {
        std::lock_guard<std::mutex> l(m_);
        --busy_;
      }
      idle_.notify_all();
    }
  }
  std::mutex m_;
  std::condition_variable cv_, idle_;
  std::deque<std::function<void()>> q_;
  std::vector<std::thread> workers_;
  int busy_ = 0;
  bool quit_ = false;
};
Pool& ThePool() {
  static Pool p;
  return p;
}
}  // namespace

void ThreadPool::Run(std::function<void()> work) { ThePool().Post(std::move(work)); }
void ThreadPool::WaitIdle() { ThePool().WaitIdle(); }

}  // namespace engine
