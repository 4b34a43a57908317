#pragma once
// The main loop. Headless it is driven by code so that minutes of play run in milliseconds and runs are
// deterministic; a window runner drives it from the wall clock.
#include <functional>

#include "engine/core/Event.h"

namespace engine {

class Loop {
 public:
  // One frame of `realSeconds` real time: scene loads, starts, fixed steps (as many as game time
  // needs), updates, routines, late updates, end of frame, destruction.
  static void StepFrame(float realSeconds);
  // Frames at `fps` until `seconds` of real time have passed.
  static void RunFor(float seconds, float fps = 60.f);
  // Frames at `fps` until the predicate holds (checked after each frame) or `limitSeconds` of real time
  // pass; returns whether it held.
  static bool RunUntil(const std::function<bool()>& done, float limitSeconds, float fps = 60.f);

  // Runs `action` on the main thread at the start of the next frame; callable from any thread.
  static void PostToMainThread(std::function<void()> action);

  // Hooks for engine modules (physics, UI, rendering), in loop order.
  static Event<>& afterFixedUpdate();  // after FixedUpdate callbacks: the physics step
  static Event<>& afterUpdate();       // after Update callbacks and routines: tweens
  static Event<>& afterLateUpdate();   // after LateUpdate: cameras, UI layout
  static Event<>& endOfFrame();        // after end-of-frame routines: drawing

  // Runs `hook` at the start of the first frame of every fresh runtime, before the first scene loads
  // (the engine's "before the first scene" initialisers). Kept across Reset.
  static void AddStartupHook(std::function<void()> hook);

  // Tears everything down: scenes, objects, routines, timers, time; registries stay.
  static void Reset();
};

}  // namespace engine
