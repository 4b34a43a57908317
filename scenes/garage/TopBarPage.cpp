// The top bar: profile money, the player's level and the experience bar, refreshed after every change
// of money.
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/garage/TopBar.h"
#include "scenes/garage/GarageKit.h"
#include "scenes/style/CanvasStyle.h"

namespace scenes::garage {

void BuildTopBar(GarageUi& ui) {
  engine::GameObject* bar = Panel(ui.canvas, "TopBar", {0, 490}, {1920, 100});
  auto* top = bar->AddComponent<TopBar>();
  Label(bar, "LevelCaption", {-820, 0}, "level", 160);
  top->levelText = Label(bar, "Level", {-700, 0}, "1", 100);
  engine::GameObject* exp = engine::CreateUiObject("Experience", bar->transform());
  engine::RectOf(exp)->SetAnchoredPosition({-450, 0});
  engine::RectOf(exp)->SetSizeDelta({360, 24});
  exp->AddComponent<engine::Image>()->color = {0.2f, 0.22f, 0.28f, 1.f};
  auto* slider = exp->AddComponent<engine::Slider>();
  slider->SetInteractable(false);
  top->expBar = slider;
  Icon(bar, "MoneyIcon", {620, 0}, {56, 56}, "Coin", style::kStar);
  top->moneyText = Label(bar, "Money", {780, 0}, "0", 260);
  top->Refresh();
}

}  // namespace scenes::garage
