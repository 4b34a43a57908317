// The arena loading scene and the least form of the arena menu: the locations to browse and play.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/appflow/arenaloaders/MainManager.h"
#include "game/appflow/arenaloaders/MenuLoadButtons.h"
#include "game/multiplayer/session/OnlineMaps.h"
#include "scenes/online/OnlineScenes.h"
#include "game/appflow/arenaloaders/SceneNames.h"
#include "game/appflow/arenaloaders/TarvLoadScene.h"
#include "game/appflow/arenaloaders/TervoSceneLoader.h"
#include "scenes/appflow/AppFlowKit.h"
#include "scenes/appflow/AppFlowScenes.h"
#include "scenes/appflow/MenuKit.h"

using engine::GameObject;

namespace scenes::appflow {

namespace {

// The arena levels the build holds, in menu order.
const std::vector<std::string>& ArenaLevels() {
  static const std::vector<std::string> levels{"ArenaCarTest"};
  return levels;
}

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

void BuildMenu(engine::Scene&) {
  GameObject::Create("MainManager")->AddComponent<MainManager>();
  auto* loader = GameObject::Create("SceneLoader")->AddComponent<Tervo::SceneLoader>();
  loader->scenes = ArenaLevels();
  loader->scenesFree = ArenaLevels();
  loader->scenesDerby = ArenaLevels();
  loader->isBanDerby.assign(ArenaLevels().size(), false);
  loader->isBanFree.assign(ArenaLevels().size(), false);
  loader->coinsScenesHave.assign(ArenaLevels().size(), 0);
  loader->coinsScenesNeed.assign(ArenaLevels().size(), 0);

  GameObject* canvas = MenuCanvas("Canvas");
  MenuPanel(canvas, "Background", {1920, 1080}, true);
  MenuLabel(canvas, "Title", {0, 420}, "Crash Game", 64);
  MenuLabel(canvas, "Levels", {0, 290}, "Levels", 40);
  Tervo::SceneLoader* raw = loader;
  GameObject* list = MenuPanel(canvas, "LevelList", {900, 480}, true);
  float y = 160.f;
  for (size_t i = 0; i < ArenaLevels().size(); ++i, y -= 100.f) {
    int index = static_cast<int>(i);
    GameObject* tile = MenuButton(list, ArenaLevels()[i], {0, y}, ArenaLevels()[i], nullptr);
    tile->AddComponent<ModeMap>()->index = index;
    ModeMap* map = tile->GetComponent<ModeMap>();
    tile->GetComponent<engine::Button>()->onClick.AddListener([map] { map->ClickMe(); });
  }
  GameObject* settings = AddSettingsPanel(canvas);
  MenuButton(canvas, "OpenSettings", {720, 460}, "Settings", [settings] { settings->SetActive(true); });
  MenuButton(canvas, "Derby", {-240, -420}, "Derby", [raw] {
    raw->SelectDerby();
    raw->LoadDerby();
  });
  MenuButton(canvas, "FreeRide", {240, -420}, "Free ride", [raw] {
    raw->SelectFree();
    raw->LoadFree();
  });
  // The online screens have a scene of their own until they move into this menu.
  MenuButton(canvas, "Online", {700, -420}, "Online", [] { OnlineMaps::LoadMap(scenes::online::kSceneName); });
}

}  // namespace

void Register() {
  RegisterCrashTestBoot();
  engine::SceneManager::Register(ArenaScenes::kLoadingBetween, BuildLoadingBetween);
  engine::SceneManager::Register(ArenaScenes::kMenu, BuildMenu);
}

void AddBackToMenu() {
  GameObject* canvas = MenuCanvas("LevelMenu", 10);
  GameObject* back = MenuButton(canvas, "Menu", {-720, 460}, "Menu", nullptr);
  back->AddComponent<LoadLevelOnClick>()->levelName = ArenaScenes::kMenu;
}

}  // namespace scenes::appflow
