/*
 * Builds a menu on one canvas that uses two separate ways of showing things. Window buttons carry
 * a ButtonOpenWindow component with a window config and an action, while screen buttons have click
 * listeners that call the screen manager's static functions. The helpers at the top make the
 * labels, buttons and window prefabs, and Build puts them together with the two managers. Register
 * only ties Build to the scene name.
 */
#include "scenes/foundationdemo/FoundationDemoScene.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/orvikui/UIManager.h"
#include "scenes/style/CanvasStyle.h"
#include "game/foundation/orvikui/UIViewData.h"
#include "game/foundation/userinterfacemanager/animations/CanvasGroupWindowAnimation.h"
#include "game/foundation/userinterfacemanager/core/UserInterfaceManager.h"
#include "game/foundation/userinterfacemanager/core/Window.h"
#include "game/foundation/userinterfacemanager/core/WindowConfig.h"
#include "game/foundation/userinterfacemanager/extentions/UserInerfaceManagerExtentions.h"

namespace scenes::foundationdemo {
namespace {

using engine::GameObject;
using engine::Vector2;
using UserInterfaceManager::Extentions::ButtonAction;
using UserInterfaceManager::Extentions::ButtonOpenWindow;

constexpr float kFadeSeconds = 0.2f;
const Vector2 kButtonSize{220, 60};

engine::Text* AddLabel(GameObject* parent, const std::string& name, const std::string& text) {
  auto* g = engine::CreateUiObject(name, parent->transform());
  // The box height comes from the text role, so it follows the style when the role's font size
  // changes.
  engine::RectOf(g)->SetSizeDelta({400, style::LineBoxHeight(style::TextRole::Body)});
  auto* t = g->AddComponent<engine::Text>();
  style::Style(t, style::TextRole::Body);
  t->raycastTarget = false;  // taps go to the button or window under the text
  t->SetText(text);
  return t;
}

// Makes a plain button with no action. Callers either add a ButtonOpenWindow to the returned
// object or attach a listener to its Button.
GameObject* AddButton(GameObject* parent, const std::string& name, Vector2 at) {
  auto* g = engine::CreateUiObject(name, parent->transform());
  engine::RectOf(g)->SetAnchoredPosition(at);
  engine::RectOf(g)->SetSizeDelta(kButtonSize);
  g->AddComponent<engine::Image>();
  style::StyleButton(g, style::ButtonRole::Normal);
  g->AddComponent<engine::Button>();  // without a text of its own: the window shows its name as the caption
  return g;
}

// A window is a prefab: its own canvas and group, faded by its animation, with a title.
std::shared_ptr<WindowConfig> WindowNamed(const std::string& id) {
  auto config = std::make_shared<WindowConfig>(id);
  config->id = id;
  // The prefab keeps this function and runs it after WindowNamed has returned, so id is captured
  // by value; a reference would dangle.
  config->window = std::make_shared<engine::Prefab>(id + "Window", [id](GameObject& root) {
    engine::RectOf(&root)->SetSizeDelta({600, 400});
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::CanvasGroup>();
    root.AddComponent<CanvasGroupWindowAnimation>()->openSpeed = kFadeSeconds;
    root.AddComponent<Window>();
    root.AddComponent<engine::Image>()->color = style::kPanel;
    engine::RectOf(AddLabel(&root, "Title", id)->gameObject())->SetAnchoredPosition({0, 120});
    // With a centre at -150 and a height of 60 the button ends at -180, which is 20 above the
    // lower edge of the 400 high window.
    auto* close = AddButton(&root, "Close", {0, -150})->AddComponent<ButtonOpenWindow>();
    // No window config is set here, since closing doesn't have to name a window to open.
    close->action = ButtonAction::CloseWindow;
  });
  return config;
}

void AddWindowButton(GameObject* canvas, const std::string& name, Vector2 at, std::shared_ptr<WindowConfig> config,
                     ButtonAction action) {
  auto* b = AddButton(canvas, name, at)->AddComponent<ButtonOpenWindow>();
  // The button's component takes over this share of the config, and the config in turn holds the
  // prefab, so the window's description lasts as long as the button needs it.
  b->windowConfig = std::move(config);
  b->action = action;
  b->needClosePrevious = false;
}

void Build(engine::Scene&) {
  auto* canvas = engine::CreateUiObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::CanvasScaler>();
  GameObject::Create("WindowManager")->AddComponent<UserInterfaceManager::Management::UserInterfaceManager>();

  // Screens of the screen manager: the main menu and a settings screen.
  auto* screens = GameObject::Create("Screens")->AddComponent<Orvik::UI::UIManager>();
  auto* main = engine::CreateUiObject("MainScreen", canvas->transform());
  main->AddComponent<engine::CanvasGroup>();
  auto* mainView = main->AddComponent<Orvik::UI::UIViewData>();
  // The backdrop covers y from 20 to 280 and x from -400 to 400. That takes in the title at 210
  // and the buttons at 100, whose outer edges are at 250 + 110 = 360.
  style::Backdrop(main, {0, 150}, {800, 260});
  engine::RectOf(AddLabel(main, "Title", "Main menu")->gameObject())->SetAnchoredPosition({0, 210});
  auto* settings = engine::CreateUiObject("SettingsScreen", canvas->transform());
  settings->AddComponent<engine::CanvasGroup>();
  auto* settingsView = settings->AddComponent<Orvik::UI::UIViewData>();
  style::Backdrop(settings, {0, 0}, {600, 400});
  engine::RectOf(AddLabel(settings, "Title", "Settings")->gameObject())->SetAnchoredPosition({0, 100});
  // Switched off after its contents are added, so the scene opens with only the main screen
  // showing.
  settings->SetActive(false);
  // This is the screen that BackToMainScreen returns to, so it has to be set before the Back
  // button can be used.
  screens->mainScreen = mainView;

  AddWindowButton(main, "OpenShop", {-250, 100}, WindowNamed("Shop"), ButtonAction::OpenWindow);
  AddWindowButton(main, "OpenGarage", {0, 100}, WindowNamed("Garage"), ButtonAction::OpenWindow);

  Orvik::UI::UIViewData* settingsRaw = settingsView;
  // The listener holds a Ref and tests it on each click, so a click does nothing once the settings
  // view is gone.
  engine::Ref<Orvik::UI::UIViewData> settingsRef = settingsRaw;
  AddButton(main, "OpenSettings", {250, 100})->GetComponent<engine::Button>()->onClick.AddListener([settingsRef] {
    if (settingsRef) Orvik::UI::UIManager::ShowScreen(settingsRef.get());
  });
  AddButton(settings, "Back", {0, -100})->GetComponent<engine::Button>()->onClick.AddListener([] {
    Orvik::UI::UIManager::BackToMainScreen();
  });
  engine::Debug::Log("[FoundationDemo] ready");
}

}  // namespace

void Register() { engine::SceneManager::Register(kSceneName, Build); }

}  // namespace scenes::foundationdemo
