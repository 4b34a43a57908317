#pragma once
// The guarded way for menus to open a window: checks the description and the manager first.
#include <memory>

#include "engine/ui/BoundEvent.h"
#include "game/foundation/userinterfacemanager/core/UserInterfaceManager.h"
#include "game/foundation/utils/ui/AbstractButtonView.h"

namespace UserInterfaceManager::Extentions {

class UserInerfaceManagerExtentions {
 public:
  static void OpenWindow(const std::shared_ptr<WindowConfig>& config, bool closePrevious);
};

enum class ButtonAction { OpenWindow = 0, CloseWindow = 1 };

// A button that opens its window, or closes the active one.
class ButtonOpenWindow : public Common::Utils::UI::AbstractButtonView {
 public:
  std::shared_ptr<WindowConfig> windowConfig;
  ButtonAction action = ButtonAction::OpenWindow;
  bool needClosePrevious = true;

 protected:
  void OnButtonClicked() override;
};

// Follows one window: raises onOpenPanel when it opens, onClosePanel when it closes or another opens.
class WindowStatusView : public engine::Component {
 public:
  std::shared_ptr<WindowConfig> windowConfg;
  engine::BoundEvent<> onOpenPanel;
  engine::BoundEvent<> onClosePanel;

  void Awake() override;

 private:
};

}  // namespace UserInterfaceManager::Extentions

// Remembers the window closed last, for the shop's back button.
class OrderWindowHandler : public engine::Component {
 public:
  std::shared_ptr<WindowConfig> startWindowConfig;
  static inline std::string LasWindow;

  void Start() override;

 private:
};
