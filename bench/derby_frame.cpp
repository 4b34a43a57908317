// One frame of a headless offline derby: the player's car and four computer cars chasing and ramming in
// the test arena, with their physics, damage, hit points and the round HUD. Reports the mean frame (the
// benchmark's time), the worst frame and how many seconds of play run per second of wall time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/modes/BotSpawner.h"
#include "game/modes/DerbyManager.h"
#include "scenes/AllScenes.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

void BM_OfflineDerbyFrame(benchmark::State& state) {
  engine::Loop::Reset();
  scenes::RegisterAll();
  engine::PlayerPrefs::SetInt("IsDerby", 1);
  engine::SceneManager::LoadScene("DerbyEmpty");
  engine::Loop::RunFor(2.f);
  DerbyManager* derby = DerbyManager::Instance();
  if (!derby) {
    state.SkipWithError("no derby manager");
    return;
  }
  derby->SetBots(4);
  derby->SetBotsAndStart();
  if (!engine::Loop::RunUntil([] { return DerbyManager::Instance()->isGame; }, 10.f) ||
      BotSpawner::Instance()->bots.size() != 4) {
    state.SkipWithError("the derby did not start with four computer cars");
    return;
  }
  double worst = 0.0;
  double total = 0.0;
  long frames = 0;
  long slow = 0;  // frames over 2 ms
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    engine::Loop::StepFrame(kFrame);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    worst = std::max(worst, took);
    if (took > 0.002) ++slow;
    total += took;
    ++frames;
  }
  state.counters["worst_ms"] = worst * 1000.0;
  state.counters["frames_over_2ms"] = static_cast<double>(slow);
  state.counters["sim_s_per_wall_s"] = total > 0.0 ? frames * static_cast<double>(kFrame) / total : 0.0;
  state.counters["cars_alive"] = static_cast<double>(DerbyManager::Instance()->aliveBots.size() + 1);
}
// 30 s of play: the cars chase and ram the whole time in the closed arena.
BENCHMARK(BM_OfflineDerbyFrame)->Iterations(1800)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
