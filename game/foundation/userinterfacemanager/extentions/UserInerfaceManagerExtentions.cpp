/*
 * Connects buttons and status views to the window manager. A click goes through the checked
 * OpenWindow or straight to CloseLastWindow, and the manager's open and close events then drive
 * the panels and the remembered window id.
 */
#include "game/foundation/userinterfacemanager/extentions/UserInerfaceManagerExtentions.h"

#include "engine/core/Log.h"

namespace UserInterfaceManager::Extentions {

using Manager = Management::UserInterfaceManager;

void UserInerfaceManagerExtentions::OpenWindow(const std::shared_ptr<WindowConfig>& config, bool closePrevious) {
  if (!config) {
    engine::Debug::LogError("missing WindowConfig!");
    return;
  }
  Manager* manager = Manager::Instance();
  if (!manager) {
    engine::Debug::LogError("UserInterfaceManager not set to an instance!");
    return;
  }
  manager->OpenWindow(config, closePrevious);
}

void ButtonOpenWindow::OnButtonClicked() {
  if (action == ButtonAction::OpenWindow) {
    UserInerfaceManagerExtentions::OpenWindow(windowConfig, needClosePrevious);
  } else if (Manager* manager = Manager::Instance()) {
    manager->CloseLastWindow();
  }
}

// Both handlers compare ids, not config objects. With windowConfg null no id matches, so each
// opening of a window raises onClosePanel.
void WindowStatusView::Awake() {
  Manager::onOpenWindow().Add(this, [this](const std::string& id) {
    if (windowConfg && id == windowConfg->id) {
      onOpenPanel.Invoke();
    } else {
      onClosePanel.Invoke();
    }
  });
  Manager::onClosedWindow().Add(this, [this](const std::string& id) {
    if (windowConfg && id == windowConfg->id) onClosePanel.Invoke();
  });
}

}  // namespace UserInterfaceManager::Extentions

void OrderWindowHandler::Start() {
  // LasWindow is static, so every handler shares it and each Start overwrites it with its own
  // starting value.
  LasWindow = startWindowConfig ? startWindowConfig->name() : std::string();
  UserInterfaceManager::Management::UserInterfaceManager::onClosedWindow().Add(
      this, [](const std::string& id) { LasWindow = id; });
}
