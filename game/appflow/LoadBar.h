#pragma once
// The creeping bar the scene loaders show while nothing real can be measured: 0.005 more every 0.15 s
// of real time, up to 0.75.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace LoadBar {
engine::Routine FakeProgress(engine::Ref<engine::Image> bar);
// Fill 0 and the creep, unless one already runs on `owner` under `handle`.
void Start(engine::Component* owner, engine::Ref<engine::Image> bar, engine::RoutineHandle& handle);
void Stop(engine::Component* owner, engine::RoutineHandle& handle);
}  // namespace LoadBar
