#include "game/modes/MissionCanvas.h"

#include "engine/core/GameObject.h"

namespace {
engine::Ref<MissionCanvas> g_canvas;
}

MissionCanvas* MissionCanvas::missionCanvas() { return g_canvas.get(); }

void MissionCanvas::Awake() { g_canvas = this; }

void MissionCanvas::HideGameOverThings() {
  MissionCanvas* c = g_canvas.get();
  if (!c) return;
  for (auto& o : c->hideOnGameOver) {
    if (o) o->SetActive(false);
  }
}
