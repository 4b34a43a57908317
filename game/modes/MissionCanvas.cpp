#include "game/modes/MissionCanvas.h"

#include "engine/core/GameObject.h"
#include "game/vehicle/health_damage/RoundHooks.h"

namespace {
engine::Ref<MissionCanvas> g_canvas;
}

MissionCanvas* MissionCanvas::missionCanvas() { return g_canvas.get(); }

void MissionCanvas::Awake() {
  g_canvas = this;
  CarHealthEvents::playerWrecked().Add(this, [](CarHealth*) { HideGameOverThings(); });
  CarHealthEvents::botDeathViewStarted().Add(this, [] { HideGameOverThings(); });
}

void MissionCanvas::HideGameOverThings() {
  MissionCanvas* c = g_canvas.get();
  if (!c) return;
  for (auto& o : c->hideOnGameOver) {
    if (o) o->SetActive(false);
  }
}
