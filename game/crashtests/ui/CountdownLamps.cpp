/*
 * Runs the lamp countdown as a coroutine on scaled game time, dimming all three lists before it
 * lights the one for the current step.
 */
#include "game/crashtests/ui/CountdownLamps.h"

#include "engine/core/Log.h"
#include "game/crashtests/ui/Lamp.h"

using engine::Debug;

void CountdownLamps::Normalise() {
  for (auto* list : {&green, &yellow, &red}) {
    for (auto& l : *list) {
      if (l) l->range = 0.5f;
    }
  }
}

void CountdownLamps::StartCountdown() { StartCoroutine(Count()); }

engine::Routine CountdownLamps::Count() {
  for (int n = 3; n >= 0; --n) {
    Normalise();
    // Green stays lit after the loop, since only another Normalise() dims it.
    std::vector<engine::Ref<Lamp>>& lit = n >= 2 ? red : (n == 1 ? yellow : green);
    for (auto& l : lit) {
      if (l) l->range = 7.f;
    }
    Debug::Log("Time: " + std::to_string(n));
    co_await engine::WaitForSeconds{1.f};
  }
}
