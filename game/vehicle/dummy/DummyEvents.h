#pragma once
// What the crash-test dummy tells the levels around it. The dummy raises these and the crash-test levels
// (finish zone, end cameras) subscribe, so the car code knows no level class. Subscribers add their
// handlers with themselves as owner.
#include "engine/core/Event.h"

namespace engine {
class Transform;
}

struct DummyEvents {
  // A wall hit threw the ragdoll while the package's car camera was up; that camera is hidden now and a
  // level shows its own, following `hips` (empty when the ragdoll has no hip body).
  static engine::Event<engine::Transform*>& thrown();
  // The older once-per-level throw with slow motion: a level slides its end camera toward `hips`.
  static engine::Event<engine::Transform*>& thrownOnce();
  // The dummy's landing sensor touched the ground plane for the first time.
  static engine::Event<>& landed();
};
