// The buttons that start each arena mode, and their pages: the locations of the derby and free ride,
// the challenges, the fall-cars race and the online rooms. Every level loads through the loading scene.
#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/appflow/arenaloaders/MenuLoadButtons.h"
#include "game/appflow/arenaloaders/TervoSceneLoader.h"
#include "game/garage/arenashop/MenuWidgets.h"
#include "game/multiplayer/session/OnlineMaps.h"
#include "scenes/appflow/MenuKit.h"
#include "scenes/challenges/ChallengeTiles.h"
#include "scenes/menu/ArenaLevels.h"
#include "scenes/menu/MenuParts.h"
#include "scenes/online/OnlineScenes.h"
#include "scenes/style/CanvasStyle.h"

using engine::GameObject;
using engine::Ref;
using scenes::appflow::MenuLabel;

namespace scenes::menu {

namespace {


// What the locations page shows of the loader's browsed location.
struct LocationView {
  // Show tests each of these before use, so a page that leaves one unset still refreshes the rest.
  Ref<engine::Text> title, name, coins;
  Ref<engine::Image> picture;
  Ref<GameObject> testDerby;
  void Show(const Tervo::SceneLoader& loader) const {
    const int i = loader.currentScene();
    // The title and the test button depend only on the mode, so they are set before the index
    // check and stay right even when no location is current.
    if (title) title->SetText(loader.isDerby() ? "Derby" : "Free ride");
    if (testDerby) testDerby->SetActive(loader.isDerby());
    if (i < 0 || i >= static_cast<int>(loader.scenes.size())) return;
    const size_t k = static_cast<size_t>(i);
    if (name) name->SetText(loader.scenes[k]);
    // The sprite and coin lists run parallel to scenes but are bounds-checked on their own: a
    // short sprite list keeps the previous picture, and a short coin list counts as 0.
    if (picture && k < loader.scenesSprites.size()) picture->sprite = engine::Sprite::Create(loader.scenesSprites[k]);
    if (coins) {
      const int have = k < loader.coinsScenesHave.size() ? loader.coinsScenesHave[k] : 0;
      const int need = k < loader.coinsScenesNeed.size() ? loader.coinsScenesNeed[k] : 0;
      coins->SetText("coins " + std::to_string(have) + "/" + std::to_string(need));
    }
  }
};

// Fills the loader's parallel lists, where one index means the same location in each. The
// per-location lists are appended to, so a second call on the same loader would double them; the
// derby, fall-cars and challenge entries are plain assignments.
void FillLists(Tervo::SceneLoader* loader) {
  for (const ArenaLocation& l : Locations()) {
    loader->scenes.push_back(l.scene);
    loader->scenesFree.push_back(l.scene);
    loader->scenesSprites.push_back("Location" + l.scene);
    loader->isBanDerby.push_back(l.banDerby);
    loader->isBanFree.push_back(l.banFree);
    loader->coinsScenesNeed.push_back(l.coinsNeed);
    // A zero per location keeps this list as long as the others, so the page reads "coins 0/need"
    // until a count is written here.
    loader->coinsScenesHave.push_back(0);
  }
  loader->scenesDerby = DerbyArenas();
  loader->sceneFallcars = FallCarsScene();
  loader->scenesChallenges = ChallengeScenes();
}

// Builds the browse page and hands its view out through viewOut, so that the mode buttons can
// refresh it before the page opens. FillLists must have run first, because the tiles are counted
// from the loader's scenes while building.
GameObject* LocationsPage(GameObject* canvas, Ref<Tervo::SceneLoader> l, std::shared_ptr<LocationView>* viewOut) {
  GameObject* page = Page(canvas, "Locations", "Derby");
  page->AddComponent<InterOnEnable>();  // a paced interstitial as the map page opens
  auto view = std::make_shared<LocationView>();
  view->title = page->transform()->Find("Title")->gameObject()->GetComponent<engine::Text>();
  GameObject* pic = engine::CreateUiObject("Picture", page->transform());
  engine::RectOf(pic)->SetAnchoredPosition({0, 110});
  engine::RectOf(pic)->SetSizeDelta({560, 300});
  view->picture = pic->AddComponent<engine::Image>();
  view->picture->raycastTarget = false;
  view->picture->color = {0.32f, 0.42f, 0.55f, 1.f};
  view->name = MenuLabel(page, "LocationName", {0, -110}, "", 44);
  view->coins = MenuLabel(page, "LocationCoins", {0, -170}, "", 32);
  // The handlers hold the view by shared pointer, which keeps it alive after this function
  // returns. The loader moves first and Show then reads the index it landed on.
  auto browse = [l, view](int dir) {
    if (!l) return;
    if (dir > 0) l->BtnSceneRight();
    else l->BtnSceneLeft();
    view->Show(*l);
  };
  ArrowButton(page, "LocationLeft", {-460, 110}, "ArrowLeft", [browse] { browse(-1); });
  ArrowButton(page, "LocationRight", {460, 110}, "ArrowRight", [browse] { browse(1); });
  GameObject* play = SizedButton(page, "Play", {0, -280}, {420, 90}, "Play", [l] {
    if (l) l->LoadCurrentScene();
  });
  style::StyleButton(play, style::ButtonRole::Primary);
  SizedButton(page, "Random", {-480, -400}, {420, 80}, "Random map", [l] {
    if (!l) return;
    // The random choice follows the mode picked when the page was opened, since both modes share
    // this page and button.
    if (l->isDerby()) l->LoadDerby();
    else l->LoadFree();
  });
  view->testDerby = SizedButton(page, "TestDerby", {480, -400}, {420, 80}, "Test derby", [l] {
    if (l) l->LoadTestDerby();
  });
  // Every location as a tile that loads it at once.
  const int n = static_cast<int>(l->scenes.size());
  for (int i = 0; i < n; ++i) {
    // Centres the row on x = 0 whatever the count: three tiles stand at -340, 0 and 340, four at
    // -510, -170, 170 and 510.
    const engine::Vector2 at{(i - (n - 1) / 2.f) * 340.f, 345.f};
    // Made without a handler, because the press goes to the ModeMap that is added to the tile just
    // below.
    GameObject* tile = SizedButton(page, "Map" + std::to_string(i), at, {320, 70}, l->scenes[static_cast<size_t>(i)], nullptr, 28);
    auto* map = tile->AddComponent<ModeMap>();
    // The position in the loader's scenes list, the same one the caption was taken from.
    map->index = i;
    Ref<ModeMap> m(map);
    tile->GetComponent<engine::Button>()->onClick.AddListener([m] {
      if (m) m->ClickMe();
    });
  }
  *viewOut = view;
  return page;
}

GameObject* ChallengesPage(GameObject* canvas) {
  GameObject* page = Page(canvas, "Challenges", "Challenges");
  // Each tile shows its best time, a cup once finished, and a lock until the one before is finished.
  challenges::ChallengeTiles(page);
  return page;
}

}  // namespace

// Builds the pages, then a column of five buttons going down from `at`, one step apart: with y 30
// and step 88 they stand at 30, -58, -146, -234 and -322. The lists are filled first because the
// locations page reads them as it is built.
void BuildModes(GameObject* canvas, Tervo::SceneLoader* loader, engine::Vector2 at, float step) {
  FillLists(loader);
  Ref<Tervo::SceneLoader> l(loader);
  std::shared_ptr<LocationView> view;
  Ref<GameObject> locations(LocationsPage(canvas, l, &view));
  Ref<GameObject> challenges(ChallengesPage(canvas));
  GameObject* loading = scenes::appflow::MenuPanel(canvas, "LoadingPanel", {1920, 1080}, false);
  MenuLabel(loading, "Text", {0, 0}, "Loading", 48);
  loader->loading = loading;

  // The mode is selected before Show, which reads the loader's mode and current index, and the
  // page is switched on last, so it already shows the right title and location when it appears.
  auto open = [l, locations, view](bool derby) {
    if (!l || !locations) return;
    if (derby) l->SelectDerby();
    else l->SelectFree();
    view->Show(*l);
    locations->SetActive(true);
  };
  GameObject* derby = SizedButton(canvas, "Derby", at, {420, 76}, "Derby", [open] { open(true); });
  style::StyleButton(derby, style::ButtonRole::Primary);
  SizedButton(canvas, "FreeRide", {at.x, at.y - step}, {420, 76}, "Free ride", [open] { open(false); });
  SizedButton(canvas, "FallCars", {at.x, at.y - 2 * step}, {420, 76}, "Fall cars race", [l] {
    if (l) l->LoadFallcars();
  });
  SizedButton(canvas, "ChallengesButton", {at.x, at.y - 3 * step}, {420, 76}, "Challenges", [challenges] {
    if (challenges) challenges->SetActive(true);
  });
  // The one mode button that does not go through the scene loader: it hands the online scene's
  // name to OnlineMaps.
  SizedButton(canvas, "Online", {at.x, at.y - 4 * step}, {420, 76}, "Online", [] {
    OnlineMaps::LoadMap(scenes::online::kSceneName);
  });
}

}  // namespace scenes::menu
