/*
 * Builds the six menus of a crash-launch level and connects them to the game manager in both
 * directions. MakeMenus creates the menu roots and stores them in the manager, then one function
 * per menu adds its buttons, texts and bars. Taps reach the manager through Bound, while the
 * texts, sliders and buttons it works on are written into its fields here. Cash, distance and
 * score are lists in the manager because the same number appears in more than one menu.
 */
#include "scenes/vortelk/VortelkCanvas.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/crashtests/vortelk/V_GameManager.h"
#include "game/crashtests/vortelk/V_InputManager.h"
#include "game/crashtests/vortelk/V_UIPoints.h"
#include "game/crashtests/vortelk/VT_ButtonSlideAnimation.h"
#include "game/crashtests/vortelk/VT_CountAnimation.h"
#include "scenes/crashtests/CrashTestKit.h"
#include "scenes/style/CanvasStyle.h"
#include "scenes/vortelk/VortelkScenes.h"

using engine::GameObject;
using engine::Vector2;
using scenes::crashtests::AddButton;
using scenes::crashtests::AddLabel;

namespace scenes::vortelk {

namespace {

using Action = std::function<void(V_GameManager&)>;

// The backdrop covers y -370 to 490 (60 plus or minus 430), so the title at 420 and the lowest
// buttons at -330 still lie on it.
GameObject* Menu(GameObject* canvas, const std::string& name, const std::string& title) {
  GameObject* g = engine::CreateUiObject(name, canvas->transform());
  engine::RectOf(g)->SetSizeDelta({1920, 1080});
  style::Backdrop(g, {0, 60}, {1500, 860});
  style::Style(AddLabel(g, "Title", {0, 420}, title), style::TextRole::Title);
  return g;
}

// A button bound to the manager through a handle, so a tap after the manager is gone does nothing.
engine::Button* Bound(GameObject* parent, const std::string& name, Vector2 at, V_GameManager* game, Action act) {
  engine::Ref<V_GameManager> ref(game);
  // The closure keeps its own copies of the handle and the action, as both locals are gone by the
  // time of a tap. The raw `game` pointer isn't captured.
  GameObject* g = AddButton(parent, name, at, [ref, act] {
    if (ref) act(*ref);
  });
  g->AddComponent<V_ButtonSound>();
  return g->GetComponent<engine::Button>();
}

// Puts the caption at x -260 and the empty value at 260. The value keeps the plain name and the
// caption gets the suffix, so paths such as "FinishMenu/Score" lead to the number.
engine::Text* Figure(GameObject* parent, const std::string& name, const std::string& caption, float y) {
  AddLabel(parent, name + "Caption", {-260, y}, caption);
  return AddLabel(parent, name, {260, y}, "");
}

// For display only: the player can't drag it, and its value runs from 0 to `max`.
engine::Slider* Bar(GameObject* parent, const std::string& name, Vector2 at, float max) {
  GameObject* g = engine::CreateUiObject(name, parent->transform());
  engine::RectOf(g)->SetAnchoredPosition(at);
  engine::RectOf(g)->SetSizeDelta({600, 24});
  auto* s = g->AddComponent<engine::Slider>();
  s->SetInteractable(false);
  s->SetMinValue(0.f);
  s->SetMaxValue(max);
  return s;
}

void MainMenu(GameObject* menu, V_GameManager* g) {
  g->cashText.emplace_back(Figure(menu, "Cash", "money", 300));
  Bound(menu, "Start", {0, 120}, g, [](V_GameManager& m) { m.StartGame(); });
  // The target menu is read from the manager on the tap, not captured here.
  Bound(menu, "Vehicles", {-300, 0}, g, [](V_GameManager& m) { m.OpenMenu(m.vehicleSelectMenu.get()); });
  Bound(menu, "Levels", {300, 0}, g, [](V_GameManager& m) { m.OpenMenu(m.sceneSelectMenu.get()); });
  // The test buttons of the template.
  Bound(menu, "AddMoney", {-540, -250}, g, [](V_GameManager& m) { m.AddMoney(); });
  Bound(menu, "UnlockVehicles", {-180, -250}, g, [](V_GameManager& m) { m.UnlockVehicles(); });
  Bound(menu, "UnlockLevels", {180, -250}, g, [](V_GameManager& m) { m.UnlockLevels(); });
  Bound(menu, "Reset", {540, -250}, g, [](V_GameManager& m) { m.Reset(); });
}

// The last three parameters are references to the manager's own fields, so assigning them here is
// what connects the row. With `what` as Engine the objects are EngineLevel, EnginePrice and
// UpgradeEngine.
void UpgradeRow(GameObject* menu, const std::string& what, float y, V_GameManager* g, Action act, engine::Ref<engine::Button>& button,
                engine::Ref<engine::Text>& level, engine::Ref<engine::Text>& price) {
  level = AddLabel(menu, what + "Level", {-350, y}, "");
  price = AddLabel(menu, what + "Price", {150, y}, "");
  engine::RectOf(price->gameObject())->SetSizeDelta({250, style::LineBoxHeight(style::TextRole::Body)});
  button = Bound(menu, "Upgrade" + what, {500, y}, g, std::move(act));
}

void VehicleMenu(GameObject* menu, V_GameManager* g) {
  g->cashText.emplace_back(Figure(menu, "Cash", "money", 330));
  Bound(menu, "Previous", {-600, 200}, g, [](V_GameManager& m) { m.PreviousVehicle(); });
  Bound(menu, "Next", {600, 200}, g, [](V_GameManager& m) { m.NextVehicle(); });
  // Select and Buy take the same spot, and Buy, made later, lies over Select when both are active.
  g->selectVehicleButton = Bound(menu, "Select", {0, 200}, g, [](V_GameManager& m) {
    m.SelectVehicle();
    m.OpenMenu(m.mainMenu.get());
  });
  g->buyVehicleButton = Bound(menu, "Buy", {0, 200}, g, [](V_GameManager& m) { m.BuyVehicle(); });
  engine::RectOf(g->buyVehicleButton->gameObject())->SetSizeDelta({420, 80});
  engine::Text* buyLabel = AddLabel(g->buyVehicleButton->gameObject(), "Label", {0, 0}, "");
  engine::RectOf(buyLabel->gameObject())->SetSizeDelta({400, 60});
  UpgradeRow(menu, "Engine", 60, g, [](V_GameManager& m) { m.UpgradeEngine(); }, g->upgradeEngine, g->upgradeEngineLevel,
             g->upgradeEngineLevelPrice);
  UpgradeRow(menu, "Boost", -50, g, [](V_GameManager& m) { m.UpgradeBoost(); }, g->upgradeBoost, g->upgradeBoostLevel,
             g->upgradeBoostLevelPrice);
  UpgradeRow(menu, "Bonus", -160, g, [](V_GameManager& m) { m.UpgradeBonus(); }, g->upgradeBonus, g->upgradeBonusLevel,
             g->upgradeBonusLevelPrice);
  Bound(menu, "Back", {0, -330}, g, [](V_GameManager& m) { m.OpenMenu(m.mainMenu.get()); });
}

void SceneMenu(GameObject* menu, V_GameManager* g) {
  // Two levels land at x -300 and 300. A third would be centred at 900, beyond the backdrop's edge
  // at 750, so a longer kLevels needs a new layout.
  float x = -300.f;
  int n = 1;
  for (const char* level : kLevels) {
    // Looked up once while the menu is built and captured by value, so each button keeps its own
    // level.
    int index = engine::SceneManager::BuildIndexOf(level);
    Bound(menu, "Level" + std::to_string(n++), {x, 100}, g, [index](V_GameManager& m) { m.SelectScene(index); });
    x += 600.f;
  }
  Bound(menu, "Back", {0, -300}, g, [](V_GameManager& m) { m.OpenMenu(m.mainMenu.get()); });
}

void LockedMenu(GameObject* menu, V_GameManager* g) {
  AddLabel(menu, "Notice", {0, 100}, "reach the finish of the level before");
  // Closing switches off this menu alone and doesn't go through OpenMenu. The action ignores its
  // manager argument, yet Bound still drops the tap if the manager is gone.
  GameObject* raw = menu;
  Bound(menu, "Close", {0, -200}, g, [raw](V_GameManager&) { raw->SetActive(false); });
}

void GameMenu(GameObject* menu, V_GameManager* g) {
  // This root isn't made by Menu, so it has no title and gets a smaller backdrop behind the
  // figures, leaving the rest of the screen open to the view.
  style::Backdrop(menu, {0, 200}, {1100, 340});
  g->speedText.emplace_back(Figure(menu, "Speed", "speed, km/h", 330));
  g->launchspeedText.emplace_back(Figure(menu, "LaunchSpeed", "launch speed", 260));
  g->distanceText.emplace_back(Figure(menu, "Distance", "distance, m", 190));
  g->scoreText.emplace_back(Figure(menu, "Score", "score", 120));
  g->launchSpeedSlider = Bar(menu, "Boost", {0, 40}, 3.f);
  // Its maximum is 1, so it takes a fraction and not metres; the bar above runs to 3.
  g->distanceSlider = Bar(menu, "DistanceBar", {0, -10}, 1.f);
  g->maxDistanceText.emplace_back(AddLabel(menu, "MaxDistance", {450, -10}, ""));
  GameObject* needle = engine::CreateUiObject("SpeedNeedle", menu->transform());
  engine::RectOf(needle)->SetAnchoredPosition({-700, -380});
  engine::RectOf(needle)->SetSizeDelta({160, 12});
  needle->AddComponent<engine::Image>()->raycastTarget = false;
  g->speedNeedle = needle->transform();
  // The pedal has no click action. V_InputManager holds its V_UIController as `gas` instead, and
  // sits on an object outside the canvas, so hiding the menu doesn't switch the input manager off.
  GameObject* pedal = AddButton(menu, "Gas", {780, -390}, nullptr);
  auto* gas = pedal->AddComponent<V_UIController>();
  auto* input = GameObject::Create("InputManager")->AddComponent<V_InputManager>();
  input->gas = gas;
}

// A finish figure that slides in from the left and counts up to the run's number.
engine::Text* Counted(GameObject* menu, const std::string& name, const std::string& caption, float y, VT_ButtonSlideAnimation* after,
                      VT_ButtonSlideAnimation** out) {
  engine::Text* value = Figure(menu, name, caption, y);
  auto* slide = value->gameObject()->AddComponent<VT_ButtonSlideAnimation>();
  slide->actWhenEnabled = true;
  // Null for the first figure, otherwise the slide of the figure above, which makes them appear
  // one after another.
  slide->playWhenThisEnds = after;
  value->gameObject()->AddComponent<VT_CountAnimation>();
  *out = slide;
  return value;
}

// Each call fills a pointer that the next call takes, so the order must stay: `a` goes to
// Destruction, `b` to Bonus and `c` to Score. Nothing follows `d`. Money is a plain Figure and
// stands outside the chain.
void FinishMenu(GameObject* menu, V_GameManager* g) {
  VT_ButtonSlideAnimation* a = nullptr;
  VT_ButtonSlideAnimation* b = nullptr;
  VT_ButtonSlideAnimation* c = nullptr;
  VT_ButtonSlideAnimation* d = nullptr;
  g->distanceText.emplace_back(Counted(menu, "Distance", "distance, m", 300, nullptr, &a));
  g->destructionText.emplace_back(Counted(menu, "Destruction", "destruction", 220, a, &b));
  g->bonusText.emplace_back(Counted(menu, "Bonus", "upgrade bonus", 140, b, &c));
  g->scoreText.emplace_back(Counted(menu, "Score", "score", 40, c, &d));
  g->cashText.emplace_back(Figure(menu, "Cash", "money", -120));
  g->restartSceneButton = Bound(menu, "Restart", {-300, -300}, g, [](V_GameManager& m) { m.Restart(); });
  g->nextSceneButton = Bound(menu, "NextLevel", {300, -300}, g, [](V_GameManager& m) { m.CheckAndLoadNextScene(); });
}

}  // namespace

// `game` must not be null. All six roots are stored before any menu is filled. Roots created later
// lie over earlier ones, which puts the locked notice above the level list.
void MakeMenus(V_GameManager* game) {
  GameObject* canvas = crashtests::LevelCanvasRoot();
  GameObject* main = Menu(canvas, "MainMenu", "crash launch");
  GameObject* vehicles = Menu(canvas, "VehicleSelectMenu", "vehicles");
  GameObject* levels = Menu(canvas, "SceneSelectMenu", "levels");
  GameObject* locked = Menu(canvas, "LockedSceneMenu", "locked");
  GameObject* play = engine::CreateUiObject("GameMenu", canvas->transform());
  engine::RectOf(play)->SetSizeDelta({1920, 1080});
  GameObject* finish = Menu(canvas, "FinishMenu", "result");
  game->mainMenu = main;
  game->vehicleSelectMenu = vehicles;
  game->sceneSelectMenu = levels;
  game->lockedSceneMenu = locked;
  game->gameMenu = play;
  game->finishMenu = finish;
  MainMenu(main, game);
  VehicleMenu(vehicles, game);
  SceneMenu(levels, game);
  LockedMenu(locked, game);
  GameMenu(play, game);
  FinishMenu(finish, game);
}

}  // namespace scenes::vortelk
