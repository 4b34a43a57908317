#pragma once
// The crash-test garage scene "Garage" is a short list of page builders over one shared record of what
// the pages hand each other (canvas, showroom, panels, windows, channels). A later page (career, daily
// reward, profile, settings) is one more builder in the list of GarageScene.cpp.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/userinterfacemanager/core/WindowConfig.h"
#include "game/foundation/utils/eventsenders/BoolEventSender.h"

class CarSelectionExample;
class CarStatsPanel;
class GarageCarSelectPanel;
class UpgradePanel;

namespace scenes::garage {

inline constexpr const char* kSceneName = "Garage";

// Sorting orders over the garage canvas (0): the window manager's windows from kWindowOrder up, the
// overlay windows (settings, profile) over them and the no-internet popup over those; the packages'
// popups (40), the loader (80) and the toasts (90) stay above every window.
inline constexpr int kWindowOrder = 10, kOverlayOrder = 30, kNoInternetOrder = 60;

struct GarageUi {
  engine::GameObject* canvas = nullptr;  // "Canvas": every page's root
  // The garage window of the window manager, while its pages are built into it: the stats, the car
  // panel, the strip and the upgrade page.
  engine::GameObject* garage = nullptr;
  std::shared_ptr<WindowConfig> garageWindow;
  CarSelectionExample* showroom = nullptr;
  CarStatsPanel* stats = nullptr;
  GarageCarSelectPanel* carPanel = nullptr;
  UpgradePanel* upgrades = nullptr;
  engine::GameObject* mainPage = nullptr;     // the showroom's own panels, hidden while a page covers them
  engine::GameObject* upgradePage = nullptr;  // upgrades and wheels
  engine::GameObject* strip = nullptr;        // the car buttons
  engine::GameObject* topBar = nullptr;          // money, level, experience, the profile and shop buttons
  engine::GameObject* settingsWindow = nullptr;  // the settings window's box
  std::shared_ptr<WindowConfig> shopWindow, congratulationWindow, successWindow;
  std::shared_ptr<WindowConfig> mapWindow;  // the career and its maps
  // True while a garage page keeps the showroom camera still.
  std::shared_ptr<Common::Utils::EventSenders::BoolEventSender> garageStatus;
  std::shared_ptr<Common::Utils::EventSenders::BoolEventSender> comingSoon;
};

using PageBuilder = void (*)(GarageUi&);

// Shared builders, styled from scenes/style.
engine::GameObject* Panel(engine::GameObject* parent, const std::string& name, engine::Vector2 at,
                          engine::Vector2 size, bool active = true);
engine::Text* Label(engine::GameObject* parent, const std::string& name, engine::Vector2 at, const std::string& text,
                    float width = 400.f);
engine::GameObject* Button(engine::GameObject* parent, const std::string& name, engine::Vector2 at,
                           const std::string& caption, std::function<void()> onClick = nullptr,
                           engine::Vector2 size = {300, 80}, bool primary = false);
// A horizontal bar filled from the left: fill 0..1.
engine::Image* Bar(engine::GameObject* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size,
                   engine::Color color, float fill);

// An icon from the sprite table ("Coin", "Lock", "ArrowUp", "Video") in `color`.
engine::Image* Icon(engine::GameObject* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size,
                    const std::string& icon, engine::Color color);

// Where the garage window's pages go: into the window when there is one, else onto the canvas.
engine::GameObject* GaragePageParent(const GarageUi& ui);

// A full-screen window over the garage canvas (and whatever later pages add to it), shaded behind its box.
engine::GameObject* OverlayWindow(GarageUi& ui, const std::string& name);

// A showroom button that steps aside while a garage page (upgrades, wheels) covers the showroom.
void HideWhileAPageIsOpen(GarageUi& ui, engine::GameObject* button);

// The pages, in the order GarageScene.cpp builds them.
void BuildServices(GarageUi& ui);
void BuildShowroom(GarageUi& ui);
void BuildTopBar(GarageUi& ui);
void BuildWindows(GarageUi& ui);
void BuildGarageWindow(GarageUi& ui);  // holds the stats, car select and upgrade pages
void BuildStats(GarageUi& ui);
void BuildCarSelect(GarageUi& ui);
void BuildUpgrades(GarageUi& ui);
void BuildCareer(GarageUi& ui);
void BuildFreeMoney(GarageUi& ui);
void BuildDailyReward(GarageUi& ui);
void BuildProfile(GarageUi& ui);
void BuildSettings(GarageUi& ui);
void BuildMenuWidgets(GarageUi& ui);
void BuildGreeting(GarageUi& ui);

// The root of a window of the window manager laid out like the garage canvas (so pages keep their places
// there), faded in and out.
void ScaledWindowRoot(engine::GameObject& root);

// The garage window's description (id "Garage"), and its template: a window that `fill` furnishes with
// its pages when the window manager first opens it, as the scene's first window.
std::shared_ptr<WindowConfig> GarageWindowConfig();
void OpenGarageWindow(const GarageUi& ui, std::function<void(GarageUi&)> fill);

// A popup's own canvas under a prefab root, over a shade that keeps taps from what lies under it.
engine::GameObject* PopupCanvas(engine::GameObject& root, int sortingOrder);
// The popups the calendar, rate-game and cross-promotion packages create, and their store links.
void RegisterDailyRewardPopup();
void RegisterGreetingPopups();

void Register();

}  // namespace scenes::garage
