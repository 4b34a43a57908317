#include "app/crashgame/Runner.h"

#include <cstdio>

#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "scenes/AllScenes.h"

namespace crashgame {
int RunMain(int, char**) {
  scenes::RegisterAll();
  engine::SceneManager::LoadScene(scenes::FirstScene());
  engine::Loop::RunFor(3.f, 30.f);
  return 0;
}
}  // namespace crashgame
