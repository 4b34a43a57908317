// The crash-test garage "Garage": the showroom with its strip of cars, the stats panel, the car panel
// with the ways to open a car, the upgrade and wheel page, the top bar and the windows. Each page is a
// builder; a new page is one more line here.
#include "engine/core/Scene.h"
#include "engine/core/Log.h"
#include "scenes/appflow/MenuKit.h"
#include "scenes/garage/GarageKit.h"

namespace scenes::garage {

namespace {

constexpr PageBuilder kPages[] = {
    BuildServices,     // loader, profile, adverts, window manager, notices
    BuildShowroom,     // the cars on the turntable and the orbit camera
    BuildTopBar,       // money, level, experience
    BuildWindows,      // car opened, store visit, shop
    BuildGarageWindow, // the garage window's pages below
    BuildCareer,       // the career and map window: crash tests, trials, maps
    BuildFreeMoney,    // money for a video
    BuildDailyReward,  // the calendar's button
    BuildProfile,      // the player's name and home
    BuildSettings,     // graphics, sound, language
    BuildMenuWidgets,  // shop and rate-us buttons, the featured app
    BuildGreeting,     // cross-promotion or rate popup, age question or calendar, music
};

// Inside the garage window, built when the window manager first opens it.
constexpr PageBuilder kGarageWindowPages[] = {
    BuildStats,      // the shown car's stats
    BuildCarSelect,  // the strip and the car panel
    BuildUpgrades,   // upgrades and wheels
};

void Build(engine::Scene&) {
  GarageUi ui;
  ui.garageStatus = std::make_shared<Common::Utils::EventSenders::BoolEventSender>();
  ui.comingSoon = std::make_shared<Common::Utils::EventSenders::BoolEventSender>();
  ui.garageWindow = GarageWindowConfig();
  ui.canvas = appflow::MenuCanvas("Canvas");
  for (PageBuilder page : kPages) page(ui);
  engine::Debug::Log("[Garage] ready");
}

}  // namespace

void BuildGarageWindow(GarageUi& ui) {
  OpenGarageWindow(ui, [](GarageUi& inside) {
    for (PageBuilder page : kGarageWindowPages) page(inside);
  });
}

void Register() {
  engine::SceneManager::Register(kSceneName, Build);
  RegisterDailyRewardPopup();
  RegisterGreetingPopups();
}

}  // namespace scenes::garage
