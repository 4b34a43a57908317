#pragma once
// A small pool of worker threads for work posted off the main thread.
#include <functional>

namespace engine {

class ThreadPool {
 public:
  static void Run(std::function<void()> work);
  // Waits until every queued job has run (tests).
  static void WaitIdle();
};

}  // namespace engine
