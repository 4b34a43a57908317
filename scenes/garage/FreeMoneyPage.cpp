// Beside the top bar: one rewarded video for profile money.
#include "engine/ui/RectTransform.h"
#include "game/garage/crashgarage/career/LevelLocks.h"
#include "scenes/garage/GarageKit.h"
#include "scenes/style/CanvasStyle.h"

namespace scenes::garage {

void BuildFreeMoney(GarageUi& ui) {
  engine::GameObject* gifts = engine::CreateUiObject("Gifts", ui.canvas->transform());
  engine::RectOf(gifts)->SetAnchoredPosition({330, 490});
  engine::RectOf(gifts)->SetSizeDelta({320, 84});
  gifts->AddComponent<GiftsPanel>();
  // No handler goes in here because the tap needs the FreeMoneyButton component, which can only be
  // added once this object exists; the listener is attached at the end.
  engine::GameObject* button = Button(gifts, "FreeMoney", {0, 0}, "", nullptr, {320, 84}, true);
  Icon(button, "Video", {-115, 0}, {44, 44}, "Video", style::kText);
  Label(button, "Plus", {-55, 0}, "+", 40);
  auto* free = button->AddComponent<FreeMoneyButton>();
  // Starts with empty text, as no amount is known here. Offsets count from the button's centre, so
  // the row from video (-137) to coin (145) fits its half-width of 160.
  free->rewardText = Label(button, "Reward", {40, 0}, "", 150);
  Icon(button, "Coin", {125, 0}, {40, 40}, "Coin", style::kStar);
  free->button = button->GetComponent<engine::Button>();
  free->button->onClick.AddListener(free, [free] { free->WatchAdAndGetFreeMoney(); });
}

}  // namespace scenes::garage
