#pragma once
// The one way other threads hand work to the main thread: posted actions run, in posting order, at the
// next fixed step. Also a thin way to run work on the thread pool.
#include <any>
#include <functional>

#include "engine/core/GameObject.h"

class Dispatcher : public engine::Component {
 public:
  // Creates the persistent "Dispatcher" object once; the game calls it before its first scene loads.
  static void Initialize();
  static Dispatcher* instance();

  // Any thread.
  static void RunOnMainThread(std::function<void()> action);
  static void RunAsync(std::function<void()> action);
  static void RunAsync(std::function<void(std::any)> action, std::any state);

  // Drains the backlog once per fixed step.
  void FixedUpdate() override;
};
