#pragma once
// The window manager of the canvas menus: opens windows by their description, keeps every window it
// made for reuse, stacks the open ones (top = active) over rising canvas orders, and carries out one
// fade at a time.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/foundation/userinterfacemanager/core/Window.h"
#include "game/foundation/userinterfacemanager/core/WindowConfig.h"
#include "game/foundation/utils/singletons/ComponentSingleton.h"

namespace UserInterfaceManager::Management {

class UserInterfaceManager : public Common::Utils::ComponentSingleton<UserInterfaceManager> {
 public:
  std::shared_ptr<WindowConfig> startWindow;
  int windowSortOrder = 100;
  float delayTime = 0.1f;  // poll interval of the waiting tasks, real time

  // Raised with the window id; each starts with one empty handler.
  static engine::Event<std::string>& onOpenWindow();
  static engine::Event<std::string>& onClosedWindow();

  // Callers do not wait for these tasks.
  engine::Task<> OpenWindow(std::shared_ptr<WindowConfig> windowConfig, bool closePrevious);
  void CloseLastWindow();
  int CurrentOpenedWindowsCount() const { return static_cast<int>(activeWindows.size()); }

  // Inspection.
  bool isBusy() const { return isProceeding; }
  Window* PooledWindow(const std::string& id) const;
  Window* ActiveWindow() const { return activeWindows.empty() ? nullptr : activeWindows.back().get(); }

 protected:
  void Init() override;

 private:
  engine::Task<> ContinueOpen(const std::shared_ptr<WindowConfig>& config);
  engine::Task<> OpenAfterClose(std::shared_ptr<WindowConfig> config, std::string closedId);
  engine::Task<> AnnounceOpenAfterFade(std::string id);
  engine::Task<> AnnounceCloseAfterFade(std::string id);
  void Spawn(const WindowConfig& config);
  // Start a fade; false when nothing was started. A fade may also end at once.
  bool StartReopen(const std::string& id);
  bool StartClose(std::string& closedId);
  void PushCurrentWindow();
  void PopLastWindow();
  engine::Task<> Bound(engine::Task<> task);

  std::map<std::string, engine::Ref<Window>> windowPool;
  std::vector<engine::Ref<Window>> activeWindows;
  engine::Ref<Window> windowToPush;
  bool isProceeding = false;
  float lastActionTimeFinished = 0.f;
};

}  // namespace UserInterfaceManager::Management
