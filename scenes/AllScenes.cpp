#include "scenes/AllScenes.h"

#include "engine/core/Loop.h"
#include "game/foundation/utils/Dispatcher.h"
#include "scenes/demo/DemoScene.h"

namespace scenes {

void RegisterAll() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::Loop::AddStartupHook([] { Dispatcher::Initialize(); });
  demo::Register();
}

const char* FirstScene() { return demo::kSceneName; }

}  // namespace scenes
