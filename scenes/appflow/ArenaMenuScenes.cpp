// The arena loading scene and the way back from an arena level to the menu.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/appflow/arenaloaders/MenuLoadButtons.h"
#include "game/appflow/arenaloaders/SceneNames.h"
#include "game/appflow/arenaloaders/TarvLoadScene.h"
#include "scenes/appflow/AppFlowScenes.h"
#include "scenes/appflow/MenuKit.h"

using engine::GameObject;

namespace scenes::appflow {

namespace {

void BuildLoadingBetween(engine::Scene&) {
  GameObject* canvas = MenuCanvas("Canvas");
  MenuPanel(canvas, "Background", {1920, 1080}, true);
  MenuLabel(canvas, "Loading", {0, 0}, "Loading", 48);
  GameObject::Create("TarvLoadScene")->AddComponent<TarvLoadScene>();
}

}  // namespace

void Register() {
  RegisterCrashTestBoot();
  engine::SceneManager::Register(ArenaScenes::kLoadingBetween, BuildLoadingBetween);
}

void AddBackToMenu() {
  GameObject* canvas = MenuCanvas("LevelMenu", 10);
  GameObject* back = MenuButton(canvas, "Menu", {-720, 460}, "Menu", nullptr);
  back->AddComponent<LoadLevelOnClick>()->levelName = ArenaScenes::kMenu;
}

}  // namespace scenes::appflow
