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

struct GarageUi {
  engine::GameObject* canvas = nullptr;  // "Canvas": every page's root
  CarSelectionExample* showroom = nullptr;
  CarStatsPanel* stats = nullptr;
  GarageCarSelectPanel* carPanel = nullptr;
  UpgradePanel* upgrades = nullptr;
  engine::GameObject* mainPage = nullptr;     // the showroom's own panels, hidden while a page covers them
  engine::GameObject* upgradePage = nullptr;  // upgrades and wheels
  engine::GameObject* strip = nullptr;        // the car buttons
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

// The pages, in the order GarageScene.cpp builds them.
void BuildServices(GarageUi& ui);
void BuildShowroom(GarageUi& ui);
void BuildTopBar(GarageUi& ui);
void BuildWindows(GarageUi& ui);
void BuildStats(GarageUi& ui);
void BuildCarSelect(GarageUi& ui);
void BuildUpgrades(GarageUi& ui);
void BuildCareer(GarageUi& ui);
void BuildFreeMoney(GarageUi& ui);
void BuildSoundStandIn(GarageUi& ui);

void Register();

}  // namespace scenes::garage
