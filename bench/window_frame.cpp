// Frame time in the desktop window on a private Xvfb with Mesa's software rasteriser: one loop step,
// the world and both UI layers drawn, the buffers swapped.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/VirtualDisplay.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"
#include "scenes/AllScenes.h"

namespace {

constexpr int kW = 1280, kH = 720;
engine::render::Window* window = nullptr;

void Frame() {
  window->PumpEvents();
  engine::Loop::StepFrame(1.f / 60.f);
  window->Draw();
  window->Present();
}

void Open(const char* scene) {
  engine::Loop::Reset();
  engine::SceneManager::LoadScene(scene);
  for (int i = 0; i < 5; ++i) Frame();
}

// Every scene of the build, crash tests among them once they exist.
void BM_WindowFrameScene(benchmark::State& state, std::string scene) {
  Open(scene.c_str());
  for (auto _ : state) Frame();
}

// The wall crash test played: started, then measured while the car drives toward the wall (10 s after the
// start), or once it has hit it and the end panel stands over the wreck. The game steps without drawing to
// get there; a fixed number of frames keeps each measurement inside its phase.
void BM_WindowFrameWallCrashTest(benchmark::State& state) {
  const bool afterImpact = state.range(0) == 1;
  state.SetLabel(afterImpact ? "end panel after the impact" : "driving");
  Open("WallCrashTest");
  if (!engine::UiTest::Click("Canvas/StartScreen/StartButton")) {
    state.SkipWithError("no start button");
    return;
  }
  bool ready = afterImpact ? engine::Loop::RunUntil(
                                 [] {
                                   engine::GameObject* g = engine::GameObject::Find("Canvas/EndPanel");
                                   return g && g->activeInHierarchy();
                                 },
                                 120.f)
                           : (engine::Loop::RunFor(10.f), true);
  if (!ready) {
    state.SkipWithError("the end panel never showed");
    return;
  }
  for (auto _ : state) Frame();
}
BENCHMARK(BM_WindowFrameWallCrashTest)->Arg(0)->Arg(1)->Iterations(300)->Unit(benchmark::kMillisecond);

// A busy menu: a full-screen panel, a grid of buttons with labels.
void BM_WindowFrameCanvas(benchmark::State& state) {
  const int buttons = static_cast<int>(state.range(0));
  engine::SceneManager::Register("BenchCanvas", [buttons](engine::Scene&) {
    auto* canvas = engine::CreateUiObject("Canvas")->AddComponent<engine::Canvas>();
    engine::GameObject* back = engine::CreateUiObject("Back", canvas->transform());
    back->GetComponent<engine::RectTransform>()->SetAnchors({0, 0}, {1, 1});
    back->GetComponent<engine::RectTransform>()->SetSizeDelta({0, 0});
    back->AddComponent<engine::Image>()->color = engine::Color(0.1f, 0.1f, 0.2f, 0.8f);
    for (int i = 0; i < buttons; ++i) {
      engine::GameObject* b = engine::CreateUiObject("Button" + std::to_string(i), canvas->transform());
      auto* r = b->GetComponent<engine::RectTransform>();
      r->SetSizeDelta({110, 40});
      r->SetAnchoredPosition({-580.f + 120.f * (i % 10), 320.f - 50.f * (i / 10)});
      b->AddComponent<engine::Image>()->color = engine::Color(0.9f, 0.5f, 0.2f, 1);
      engine::GameObject* l = engine::CreateUiObject("Label", b->transform());
      l->GetComponent<engine::RectTransform>()->SetSizeDelta({110, 40});
      auto* t = l->AddComponent<engine::Text>();
      t->SetText("Car " + std::to_string(i));
      t->fontSize = 18;
      t->alignment = engine::TextAnchor::MiddleCenter;
    }
  });
  Open("BenchCanvas");
  for (auto _ : state) Frame();
}
BENCHMARK(BM_WindowFrameCanvas)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Always the software rasteriser on a private server, so figures compare across machines.
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  engine::render::VirtualDisplay display;
  std::string why;
  if (!display.Start(kW, kH, &why)) {
    std::fprintf(stderr, "bench_window_frame: %s\n", why.c_str());
    return 1;
  }
  engine::render::Window w;
  if (!w.Open("bench", kW, kH, false, &why)) {
    std::fprintf(stderr, "bench_window_frame: %s\n", why.c_str());
    return 1;
  }
  window = &w;
  scenes::RegisterAll();
  for (int i = 0; i < engine::SceneManager::sceneCountInBuildSettings(); ++i) {
    std::string scene = engine::SceneManager::NameOfBuildIndex(i);
    benchmark::RegisterBenchmark(("BM_WindowFrameScene/" + scene).c_str(), BM_WindowFrameScene, scene)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  w.Close();
  return 0;
}
