// The garage's windows, opened through the window manager: the garage itself (the car panel, the strip,
// the stats and the upgrade page live in it), a car opened, a car opened by the store visit, and the shop
// the buttons send a player short of money to, whose Back returns to the window it was opened from.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/userinterfacemanager/animations/CanvasGroupWindowAnimation.h"
#include "game/foundation/userinterfacemanager/core/Window.h"
#include "game/foundation/userinterfacemanager/extentions/UserInerfaceManagerExtentions.h"
#include "game/garage/crashgarage/MenuWidgets.h"
#include "scenes/garage/GarageKit.h"
#include "scenes/style/CanvasStyle.h"

using engine::GameObject;
using UserInterfaceManager::Extentions::ButtonAction;
using UserInterfaceManager::Extentions::ButtonOpenWindow;

namespace scenes::garage {

namespace {

constexpr float kFade = 0.2f;  // seconds a window takes to fade in or out

// Opens its window as the scene wakes, after the objects made before it (the showroom the garage
// window's pages follow), so the pages start after them too.
class OpenOnWake : public engine::Component {
 public:
  std::shared_ptr<WindowConfig> window;
  void Awake() override { UserInterfaceManager::Extentions::UserInerfaceManagerExtentions::OpenWindow(window, true); }
  std::string_view TypeName() const override { return "OpenOnWake"; }
};

std::shared_ptr<WindowConfig> Config(const std::string& id, std::function<void(GameObject&)> build) {
  auto config = std::make_shared<WindowConfig>(id);
  config->id = id;
  config->window = std::make_shared<engine::Prefab>(id + "Window", std::move(build));
  return config;
}

std::shared_ptr<WindowConfig> MessageWindow(const std::string& id, const std::string& message) {
  return Config(id, [message](GameObject& root) {
    engine::RectOf(&root)->SetSizeDelta({1920, 1080});
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::CanvasGroup>();
    root.AddComponent<CanvasGroupWindowAnimation>()->openSpeed = kFade;
    root.AddComponent<Window>();
    GameObject* panel = Panel(&root, "Panel", {0, 0}, {900, 420});
    panel->GetComponent<engine::Image>()->raycastTarget = true;  // the screen behind takes no taps
    Label(panel, "Message", {0, 80}, message, 820);
    GameObject* close = Button(panel, "Close", {0, -110}, "OK", nullptr, {300, 80}, true);
    close->AddComponent<ButtonOpenWindow>()->action = ButtonAction::CloseWindow;
  });
}

// The shop takes the garage window's place (a short purchase, the top bar's button) or opens over a page
// (the rims, the career's locks), so its Back closes it over the page or brings the garage back. A scene
// without a garage window (the customisation garage) shows the short message that its OK closes.
std::shared_ptr<WindowConfig> ShopWindow(const GarageUi& ui) {
  // Reached short of money and from the top bar alike, so it says where money comes from.
  constexpr const char* kMessage = "earn money in the career's trials and maps, or watch a free-money video";
  if (!ui.garageWindow) return MessageWindow("Shop", kMessage);
  std::weak_ptr<WindowConfig> garage = ui.garageWindow;  // the garage's template holds the shop's
  return Config("Shop", [garage, kMessage](GameObject& root) {
    ScaledWindowRoot(root);
    GameObject* shade = Panel(&root, "Shade", {0, 0}, {1920, 1080});
    shade->GetComponent<engine::Image>()->color = {0, 0, 0, 0.7f};
    shade->GetComponent<engine::Image>()->raycastTarget = true;  // nothing behind the shop takes taps
    GameObject* panel = Panel(&root, "Panel", {0, 0}, {1000, 480});
    style::Style(Label(panel, "Title", {0, 170}, "Shop", 600), style::TextRole::Title);
    Label(panel, "Message", {0, 50}, kMessage, 920);
    auto* back = Button(panel, "Back", {0, -150}, "Back", nullptr, {300, 80}, true)->AddComponent<SmartShopBackButton>();
    back->defaultOpenWindow = garage.lock();
    back->configs = {back->defaultOpenWindow};
  });
}

}  // namespace

void ScaledWindowRoot(GameObject& root) {
  engine::RectOf(&root)->SetSizeDelta({1920, 1080});
  root.AddComponent<engine::Canvas>();
  auto* scaler = root.AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1920, 1080};
  scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
  root.AddComponent<engine::CanvasGroup>();
  root.AddComponent<CanvasGroupWindowAnimation>()->openSpeed = kFade;
  root.AddComponent<Window>();
}

void BuildWindows(GarageUi& ui) {
  ui.congratulationWindow = MessageWindow("Congratulation", "congratulations, the car is yours!");
  ui.successWindow = MessageWindow("Success", "thank you! the car is yours");
  ui.shopWindow = ShopWindow(ui);
}

std::shared_ptr<WindowConfig> GarageWindowConfig() {
  auto config = std::make_shared<WindowConfig>("Garage");
  config->id = "Garage";
  return config;
}

void OpenGarageWindow(const GarageUi& ui, std::function<void(GarageUi&)> fill) {
  if (!ui.garageWindow) return;
  // The template does not hold its own description.
  GarageUi pages = ui;
  pages.garageWindow = nullptr;
  std::weak_ptr<WindowConfig> self = ui.garageWindow;
  ui.garageWindow->window = std::make_shared<engine::Prefab>("GarageWindow", [pages, self, fill](GameObject& root) {
    ScaledWindowRoot(root);
    GarageUi inside = pages;
    inside.garageWindow = self.lock();
    inside.garage = &root;
    fill(inside);
  });
  GameObject::Create("GarageWindowOpener")->AddComponent<OpenOnWake>()->window = ui.garageWindow;
  // Remembers the window closed last, for the shop's Back.
  GameObject::Create("OrderWindowHandler")->AddComponent<OrderWindowHandler>()->startWindowConfig = ui.garageWindow;
}

}  // namespace scenes::garage
