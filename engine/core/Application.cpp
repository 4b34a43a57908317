/*
 * Holds the application's state in one shared AppState and passes pause and focus changes on to
 * live components. The setters store the new value before calling out, so a callback that asks
 * isPaused or isFocused already reads it. Quit just raises a flag, which the code driving the loop
 * has to poll through quitRequested.
 */
#include "engine/core/Application.h"

#include "engine/core/Runtime.h"

namespace engine {
namespace {
struct AppState {
  bool paused = false;
  bool focused = true;
  bool quit = false;
  std::string version = "1.0";
  std::string platform = "Android";
  std::string productName = "Crash Game";
};
AppState& State() {
  static AppState s;
  return s;
}
}  // namespace

void Application::SetPaused(bool paused) {
  State().paused = paused;
  Runtime::Get().ForEachLiveCall([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Application::SetFocused(bool focused) {
  State().focused = focused;
  Runtime::Get().ForEachLiveCall([focused](Component& c) { c.OnApplicationFocus(focused); });
}

bool Application::isPaused() { return State().paused; }
bool Application::isFocused() { return State().focused; }
void Application::Quit() { State().quit = true; }
bool Application::quitRequested() { return State().quit; }
std::string Application::version() { return State().version; }
void Application::SetVersion(std::string v) { State().version = std::move(v); }
std::string Application::platform() { return State().platform; }
void Application::SetPlatform(std::string p) { State().platform = std::move(p); }
bool Application::isAndroid() { return State().platform == "Android"; }
std::string Application::productName() { return State().productName; }
void Application::SetProductName(std::string name) { State().productName = std::move(name); }
// Assigning a fresh AppState brings back the defaults above, so a raised quit flag drops too;
// components get no pause or focus callback.
void Application::ResetForTests() { State() = AppState{}; }

}  // namespace engine
