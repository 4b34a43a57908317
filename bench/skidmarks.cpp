// Cost of the scene-wide skid-mark mesh: four wheels marking every fixed step, and the rebuild of a full
// ring (1024 sections, 1022 segments) in the frame after.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "game/crashtests/vortelk/V_Skidmarks.h"

namespace {

constexpr int kWheels = 4;

V_Skidmarks* FullRing() {
  engine::Loop::Reset();
  auto* marks = engine::GameObject::Create("Skidmarks")->AddComponent<V_Skidmarks>();
  int last[kWheels] = {-1, -1, -1, -1};
  for (int i = 0; i < marks->maxMarks; ++i) {
    int w = i % kWheels;
    last[w] = marks->AddSkidMark({static_cast<float>(w), 0, 0.1f * static_cast<float>(i)}, {0, 1, 0}, 0.6f, last[w]);
  }
  return marks;
}

// Four marks (one per wheel) and the rebuild they cause: the cost a sliding car adds to a frame.
void BM_SkidmarksFrame(benchmark::State& state) {
  V_Skidmarks* marks = FullRing();
  int last[kWheels] = {-1, -1, -1, -1};
  float z = 200.f;
  for (auto _ : state) {
    for (int w = 0; w < kWheels; ++w) last[w] = marks->AddSkidMark({static_cast<float>(w), 0, z}, {0, 1, 0}, 0.6f, last[w]);
    z += 0.1f;
    marks->LateUpdate();
    benchmark::DoNotOptimize(marks->segmentCount());
  }
  state.counters["segments"] = marks->segmentCount();
}
BENCHMARK(BM_SkidmarksFrame)->Unit(benchmark::kMicrosecond);

// A frame without a new mark: nothing is rebuilt.
void BM_SkidmarksIdleFrame(benchmark::State& state) {
  V_Skidmarks* marks = FullRing();
  marks->LateUpdate();
  for (auto _ : state) {
    marks->LateUpdate();
    benchmark::DoNotOptimize(marks->updated);
  }
}
BENCHMARK(BM_SkidmarksIdleFrame)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
