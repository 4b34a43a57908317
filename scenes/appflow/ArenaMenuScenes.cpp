// The arena loading scene and the way back from an arena level to the menu.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/appflow/arenaloaders/MenuLoadButtons.h"
#include "game/appflow/arenaloaders/SceneNames.h"
#include "game/appflow/arenaloaders/TarvLoadScene.h"
#include "scenes/appflow/AppFlowKit.h"
#include "scenes/appflow/AppFlowScenes.h"
#include "scenes/appflow/MenuKit.h"

using engine::GameObject;

namespace scenes::appflow {

namespace {

constexpr int kLoadingRows = 4;

// One player's row of the loading view, for the online match's players; nothing fills them yet.
void PlayerRows(GameObject* canvas) {
  GameObject* rows = MenuPanel(canvas, "Players", {900, 420}, false);
  for (int i = 0; i < kLoadingRows; ++i) {
    float y = 150.f - 100.f * static_cast<float>(i);
    GameObject* row = MenuPanel(rows, "Player" + std::to_string(i), {860, 90}, true);
    engine::RectOf(row)->SetAnchoredPosition({0, y});
    auto* view = row->AddComponent<PlayerLoading>();
    view->bgOff = MenuPanel(row, "BgOff", {860, 90}, true);
    view->bgOn = MenuPanel(row, "BgOn", {860, 90}, false);
    view->carIcon = MenuPanel(row, "CarIcon", {80, 80}, true);
    view->carName = MenuLabel(row, "CarName", {60, 0}, "", 32)->gameObject();
    view->fill = MenuPanel(row, "Fill", {860, 8}, true);
  }
}

void BuildLoadingBetween(engine::Scene&) {
  // Every arena level comes through here: from now on the newer loader serves the levels' set-up.
  AddSceneLoader2(ArenaScenes::kMenu);
  GameObject* canvas = MenuCanvas("Canvas");
  MenuPanel(canvas, "Background", {1920, 1080}, true);
  MenuLabel(canvas, "Loading", {0, 0}, "Loading", 48);
  PlayerRows(canvas);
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
