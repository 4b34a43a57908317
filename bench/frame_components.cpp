// One frame of the loop with 10,000 active components, each doing a little work per update.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

// The small work per update: read the local position, add a step along z and write it back.
class Mover : public engine::Component {
 public:
  float speed = 1.f;
  void Update() override {
    engine::Transform* t = transform();
    t->SetLocalPosition(t->localPosition() + engine::Vector3(0, 0, speed * engine::Time::deltaTime()));
  }
};

void BM_FrameWith10kComponents(benchmark::State& state) {
  engine::Loop::Reset();
  const int objects = static_cast<int>(state.range(0));
  for (int i = 0; i < objects; ++i) {
    auto* g = engine::GameObject::Create("Mover");
    // Speeds run from 0 to 6, so every seventh object writes back an unchanged position but still
    // costs an update.
    g->AddComponent<Mover>()->speed = static_cast<float>(i % 7);
  }
  // Run outside the timed loop so that first-frame work does not count.
  engine::Loop::StepFrame(1.f / 60.f);  // starts
  for (auto _ : state) {
    engine::Loop::StepFrame(1.f / 60.f);
  }
  // Counts one item per object per frame, so the reported rate is component updates per second.
  state.SetItemsProcessed(state.iterations() * objects);
  engine::Loop::Reset();
}
BENCHMARK(BM_FrameWith10kComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
