// The garage's small windows, opened through the window manager: a car opened, a car opened by the
// store visit, and the shop the buttons send a player short of money to.
#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/userinterfacemanager/animations/CanvasGroupWindowAnimation.h"
#include "game/foundation/userinterfacemanager/core/Window.h"
#include "game/foundation/userinterfacemanager/extentions/UserInerfaceManagerExtentions.h"
#include "scenes/garage/GarageKit.h"
#include "scenes/style/CanvasStyle.h"

using engine::GameObject;

namespace scenes::garage {

namespace {

std::shared_ptr<WindowConfig> MessageWindow(const std::string& id, const std::string& message) {
  auto config = std::make_shared<WindowConfig>(id);
  config->id = id;
  config->window = std::make_shared<engine::Prefab>(id + "Window", [message](GameObject& root) {
    engine::RectOf(&root)->SetSizeDelta({1920, 1080});
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::CanvasGroup>();
    root.AddComponent<CanvasGroupWindowAnimation>()->openSpeed = 0.2f;
    root.AddComponent<Window>();
    GameObject* panel = Panel(&root, "Panel", {0, 0}, {900, 420});
    panel->GetComponent<engine::Image>()->raycastTarget = true;  // the screen behind takes no taps
    Label(panel, "Message", {0, 80}, message, 820);
    GameObject* close = Button(panel, "Close", {0, -110}, "OK", nullptr, {300, 80}, true);
    close->AddComponent<UserInterfaceManager::Extentions::ButtonOpenWindow>()->action =
        UserInterfaceManager::Extentions::ButtonAction::CloseWindow;
  });
  return config;
}

}  // namespace

void BuildWindows(GarageUi& ui) {
  ui.congratulationWindow = MessageWindow("Congratulation", "congratulations, the car is yours!");
  ui.successWindow = MessageWindow("Success", "thank you! the car is yours");
  ui.shopWindow = MessageWindow("Shop", "not enough money: win more in the crash tests");
}

}  // namespace scenes::garage
