// The crash-test garage stand-in's screen: every crash test, opened through the front end's loader by
// its build index, until the garage exists.
#include <string>

#include "engine/core/Scene.h"
#include "game/appflow/sceneloader/SceneLoader.h"
#include "scenes/appflow/AppFlowScenes.h"
#include "scenes/appflow/MenuKit.h"

namespace scenes::appflow {

void GarageStandInList(const std::string& garage, const std::vector<std::string>& tests) {
  engine::GameObject* canvas = MenuCanvas("Canvas");
  MenuPanel(canvas, "Background", {1920, 1080}, true);
  MenuLabel(canvas, "Title", {0, 440}, garage + " (stand-in: the garage is not built yet)", 40);
  float y = 330.f;
  for (const std::string& test : tests) {
    int index = engine::SceneManager::BuildIndexOf(test);
    MenuButton(canvas, test, {0, y}, test, [index] {
      if (SceneLoader::Instance) SceneLoader::Instance->LoadLevelByID(index);
    });
    y -= 95.f;
  }
}

}  // namespace scenes::appflow
