#include "scenes/AllScenes.h"

#include "scenes/demo/DemoScene.h"

namespace scenes {

void RegisterAll() {
  static bool done = false;
  if (done) return;
  done = true;
  demo::Register();
}

const char* FirstScene() { return demo::kSceneName; }

}  // namespace scenes
