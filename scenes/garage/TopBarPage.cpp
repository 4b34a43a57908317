// The top bar: profile money, the player's level and experience, refreshed after every change of money.
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/garage/TopBar.h"
#include "scenes/garage/GarageKit.h"
#include "scenes/style/CanvasStyle.h"

namespace scenes::garage {

void BuildTopBar(GarageUi& ui) {
  engine::GameObject* bar = Panel(ui.canvas, "TopBar", {0, 490}, {1920, 100});
  ui.topBar = bar;
  auto* top = bar->AddComponent<TopBar>();
  Label(bar, "LevelCaption", {-820, 0}, "level", 160);
  top->LevelNumText = Label(bar, "Level", {-700, 0}, "1", 100);
  engine::GameObject* exp = engine::CreateUiObject("Experience", bar->transform());
  engine::RectOf(exp)->SetAnchoredPosition({-450, 12});
  engine::RectOf(exp)->SetSizeDelta({360, 24});
  exp->AddComponent<engine::Image>()->color = {0.2f, 0.22f, 0.28f, 1.f};
  auto* slider = exp->AddComponent<engine::Slider>();
  slider->SetInteractable(false);
  top->expBar = slider;
  top->currentExpText = Label(bar, "CurrentExp", {-560, -26}, "0", 140);
  Label(bar, "ExpOf", {-450, -26}, "of", 60);
  top->needExpText = Label(bar, "NeedExp", {-340, -26}, "0", 140);
  // The money label's width follows its number: the bar lays it out again on each change.
  Icon(bar, "MoneyIcon", {620, 0}, {56, 56}, "Coin", style::kStar);
  engine::Text* money = Label(bar, "Money", {780, 0}, "0", 260);
  money->gameObject()->AddComponent<engine::ContentSizeFitter>()->horizontalFit =
      engine::ContentSizeFitter::FitMode::PreferredSize;
  top->currencyParent = engine::RectOf(bar);
  top->MoneyValue = money;
  top->Refresh();
}

}  // namespace scenes::garage
