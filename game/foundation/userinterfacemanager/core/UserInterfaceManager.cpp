/*
 * Manages windows as a stack. activeWindows holds the open ones with the top at the back, and
 * windowPool keeps spawned windows by config id so that they can be reopened. Opening may first
 * close the top window, then spawns a copy or reopens the pooled one. isProceeding marks a running
 * transition; the animation's completion updates the stack and clears it, and the coroutines wait
 * for that before they raise the open or closed event.
 */
#include "game/foundation/userinterfacemanager/core/UserInterfaceManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace UserInterfaceManager::Management {
namespace {

engine::Event<std::string> WithEmptyHandler() {
  engine::Event<std::string> e;
  e.Add([](std::string) {});
  return e;
}

// A task awaited right away must have suspended first: the sync parts of opening and closing run as
// plain code, and coroutines only wait for fades.
engine::Task<> Done() {
  engine::TaskCompletionSource<> done;
  done.SetResult();
  return done.task();
}

}  // namespace

engine::Event<std::string>& UserInterfaceManager::onOpenWindow() {
  // One static event, created on first use and shared by all managers.
  static engine::Event<std::string> event = WithEmptyHandler();
  return event;
}

engine::Event<std::string>& UserInterfaceManager::onClosedWindow() {
  static engine::Event<std::string> event = WithEmptyHandler();
  return event;
}

void UserInterfaceManager::Init() {
  // Forgets the windows without destroying their objects.
  windowPool.clear();
  activeWindows.clear();
  if (startWindow) OpenWindow(startWindow, true);
}

engine::Task<> UserInterfaceManager::Bound(engine::Task<> task) {
  // Pending opens and closes end with the manager.
  task.BindOwner(this);
  return task;
}

engine::Task<> UserInterfaceManager::OpenWindow(std::shared_ptr<WindowConfig> config, bool closePrevious) {
  if (isProceeding) {
    // The flag counts only until the transition was due to end: one begun at 10 with a speed of
    // 0.2 refuses requests up to 10.2, and a later request clears the flag and goes on. A refused
    // request still gets a finished task.
    if (engine::Time::time() <= lastActionTimeFinished) return Done();
    isProceeding = false;
  }
  std::shared_ptr<const engine::Prefab> templ = config ? config->Window() : nullptr;
  if (!templ) {
    engine::Debug::LogError("No window to open!");
    return Done();
  }
  // Open windows are recognised by object name, which Spawn takes from the template, so two
  // configs whose templates share a name count as one window.
  const bool alreadyOpen = std::any_of(activeWindows.begin(), activeWindows.end(), [&](const engine::Ref<Window>& w) {
    return w && w->gameObject()->name() == templ->name();
  });
  if (alreadyOpen) return Done();
  std::string closedId;
  if (closePrevious && StartClose(closedId)) {
    // Still set means the close is being animated, so the opening goes on in a coroutine;
    // otherwise the window has already left the stack and its event is raised here.
    if (isProceeding) return Bound(OpenAfterClose(std::move(config), std::move(closedId)));
    onClosedWindow().Invoke(closedId);
  }
  return ContinueOpen(config);
}

engine::Task<> UserInterfaceManager::ContinueOpen(const std::shared_ptr<WindowConfig>& config) {
  if (windowPool.count(config->id)) {
    // An animated reopening is announced after its fade; one without animation is already complete
    // and falls through to the event below.
    if (StartReopen(config->id) && isProceeding) return Bound(AnnounceOpenAfterFade(config->id));
  } else {
    Spawn(*config);
  }
  onOpenWindow().Invoke(config->id);
  return Done();
}

// Both arguments are taken by value, as they have to live on while the coroutine is suspended.
engine::Task<> UserInterfaceManager::OpenAfterClose(std::shared_ptr<WindowConfig> config, std::string closedId) {
  while (isProceeding) co_await engine::WaitForSecondsRealtime{delayTime};
  onClosedWindow().Invoke(closedId);
  engine::Task<> rest = ContinueOpen(config);
  co_await rest;
}

engine::Task<> UserInterfaceManager::AnnounceOpenAfterFade(std::string id) {
  while (isProceeding) co_await engine::WaitForSecondsRealtime{delayTime};
  onOpenWindow().Invoke(id);
}

engine::Task<> UserInterfaceManager::AnnounceCloseAfterFade(std::string id) {
  while (isProceeding) co_await engine::WaitForSecondsRealtime{delayTime};
  onClosedWindow().Invoke(id);
}

void UserInterfaceManager::CloseLastWindow() {
  std::string closedId;
  if (!StartClose(closedId)) return;
  if (isProceeding) {
    Bound(AnnounceCloseAfterFade(std::move(closedId)));
  } else {
    onClosedWindow().Invoke(closedId);
  }
}

Window* UserInterfaceManager::PooledWindow(const std::string& id) const {
  auto it = windowPool.find(id);
  return it == windowPool.end() ? nullptr : it->second.get();
}

void UserInterfaceManager::Spawn(const WindowConfig& config) {
  std::shared_ptr<const engine::Prefab> templ = config.Window();
  engine::GameObject* copy = engine::Instantiate(templ, transform());
  if (!copy) return;
  copy->SetName(templ->name());
  Window* window = copy->GetComponent<Window>();
  if (!window) {
    engine::Debug::LogError("[UserInterfaceManager] the template " + templ->name() + " has no Window");
    engine::Destroy(copy);
    return;
  }
  // The order rises by one for each opening and falls by one for each close, so with 3 in use the
  // next window gets 4 and lies on top.
  ++windowSortOrder;
  window->SetSortOrder(windowSortOrder);
  windowPool[config.id] = window;
  // No animation is started here, so the window joins the stack at once; a reopened one joins in
  // PushCurrentWindow.
  activeWindows.push_back(window);
}

bool UserInterfaceManager::StartReopen(const std::string& id) {
  Window* window = PooledWindow(id);
  if (!window || isProceeding) return false;
  AbstractWindowAnimation* animation = window->WindowAnimation();
  lastActionTimeFinished = engine::Time::time() + (animation ? animation->OpenSpeed() : 0.f);
  isProceeding = true;
  // Set before the animation starts, because OpenWindow may call back at once when there is
  // nothing to fade.
  windowToPush = window;
  ++windowSortOrder;
  window->SetSortOrder(windowSortOrder);
  if (animation) {
    animation->OpenWindow([this] { PushCurrentWindow(); });
  } else {
    PushCurrentWindow();
  }
  return true;
}

bool UserInterfaceManager::StartClose(std::string& closedId) {
  // Refused while another transition runs, so the stack changes by one window at a time.
  if (isProceeding || activeWindows.empty()) return false;
  isProceeding = true;
  --windowSortOrder;
  Window* top = activeWindows.back().get();
  closedId.clear();
  // Stack entries carry no id, so it is found by comparing windows in the pool; it stays empty
  // when none matches.
  for (auto& [key, w] : windowPool) {
    if (w.get() == top) closedId = key;
  }
  AbstractWindowAnimation* animation = top ? top->WindowAnimation() : nullptr;
  lastActionTimeFinished = engine::Time::time() + (animation ? animation->OpenSpeed() : 0.f);
  if (animation) {
    animation->CloseWindow([this] { PopLastWindow(); });
  } else {
    PopLastWindow();
  }
  return true;
}

void UserInterfaceManager::PushCurrentWindow() {
  if (windowToPush) activeWindows.push_back(windowToPush);
  isProceeding = false;
}

void UserInterfaceManager::PopLastWindow() {
  // Leaves the stack only; the pool entry stays, so the next opening can reuse the window.
  if (!activeWindows.empty()) activeWindows.pop_back();
  isProceeding = false;
}

}  // namespace UserInterfaceManager::Management
