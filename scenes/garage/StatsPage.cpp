// The stats panel beside the showroom: the shown car's name and a bar, number and arrow per kind.
#include <string>

#include "engine/ui/RectTransform.h"
#include "game/garage/crashgarage/CarStatsPanel.h"
#include "scenes/garage/GarageKit.h"
#include "scenes/style/CanvasStyle.h"

using crashgarage::UpgradeType;
using engine::GameObject;

namespace scenes::garage {

namespace {
// Builds the stats panel and hands its labels, bars and arrows to a CarStatsPanel, which is then
// published as ui.stats. One table drives the four rows, and the values start empty or at zero, to
// be filled through the panel's views.
const engine::Color kTrack{0.18f, 0.2f, 0.25f, 1.f};
const engine::Color kBase{0.09f, 0.4f, 0.75f, 1.f};
const engine::Color kUpgraded{0.1f, 0.75f, 0.3f, 1.f};

struct Row {
  UpgradeType type;
  const char* name;
  // Rows are 100 apart and 90 high, which leaves a gap of 10 between them.
  float y;
};
constexpr Row kRows[] = {{UpgradeType::engine, "Engine", 110},
                         {UpgradeType::control, "Control", 10},
                         {UpgradeType::durability, "Durability", -90},
                         {UpgradeType::nitro, "Nitro", -190}};
}  // namespace

void BuildStats(GarageUi& ui) {
  GameObject* panel = Panel(GaragePageParent(ui), "StatsPanel", {-700, 60}, {480, 560});
  auto* stats = panel->AddComponent<CarStatsPanel>();
  stats->Model = Label(panel, "Model", {0, 220}, "", 440);
  style::Style(stats->Model.get(), style::TextRole::Title);
  for (const Row& r : kRows) {
    GameObject* row = engine::CreateUiObject(r.name, panel->transform());
    engine::RectOf(row)->SetAnchoredPosition({0, r.y});
    engine::RectOf(row)->SetSizeDelta({460, 90});
    Label(row, "Name", {-120, 22}, r.name, 200);
    // Indexed by the enum's value, not by the row's place, so the table can be reordered on screen
    // without mixing up the kinds.
    CarStatsPanel::CarSystemView& v = stats->views[static_cast<int>(r.type)];
    // Three bars share one rectangle and their order matters: track, upgraded, then base on top.
    // With base at 0.5 and upgraded at 0.7, the green shows only from 0.5 to 0.7.
    Bar(row, "Track", {-20, -20}, {400, 18}, kTrack, 1.f);
    v.UpgradedValueSlider = Bar(row, "Upgraded", {-20, -20}, {400, 18}, kUpgraded, 0.f);
    v.CurrentValueSlider = Bar(row, "Base", {-20, -20}, {400, 18}, kBase, 0.f);
    v.StatTextValue = Label(row, "Value", {120, 22}, "0", 120);
    v.UpgradedStatTextValue = Label(row, "Gain", {200, -20}, "", 90);
    engine::Image* arrow = Icon(row, "Arrow", {205, 22}, {40, 40}, "ArrowUp", kUpgraded);
    v.UpgradeArrow = arrow->gameObject();
  }
  ui.stats = stats;
}

}  // namespace scenes::garage
