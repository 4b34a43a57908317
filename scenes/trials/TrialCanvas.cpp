/*
 * Builds a trial map's canvas and hands each label, button and animator to the component that
 * drives it. MakeTrialCanvas creates the root and hangs the panels on it, with the derby flag
 * choosing between the score HUD and the derby panels. MissionCanvas is given the driving controls
 * and two HUD buttons as things to hide, so those have to be built before it is filled in.
 */
#include "scenes/trials/TrialCanvas.h"

#include "engine/core/Transform.h"
#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/crashtests/ui/HeldCarToButtons.h"
#include "game/garage/TopBar.h"
#include "game/modes/MissionCanvas.h"
#include "game/modes/trickscore/PreviousScore.h"
#include "game/modes/trickscore/ScoreCanvas.h"
#include "game/vehicle/gamemode/CarTouchControl.h"
#include "game/vehicle/gamemode/MobileButtons.h"
#include "scenes/crashtests/CrashTestKit.h"
#include "scenes/style/CanvasStyle.h"
#include "scenes/trials/InLevelPanels.h"

using engine::GameObject;
using engine::Vector2;
using scenes::crashtests::AddLabel;
using scenes::crashtests::Pedal;

namespace scenes::trials {

namespace {

// Gas and brake share "Vertical" and the steering pair shares "Horizontal", with 1 and -1 as the
// opposite ends, so changing a sign reverses that control. The panel is 300 high and centred at
// -390, so it reaches down to -540, the lower edge of a 1080-high canvas.
GameObject* DrivingButtons(GameObject* canvas) {
  GameObject* panel = scenes::crashtests::AddPanel(canvas, "Controls", {1920, 300}, {0, -390});
  auto* buttons = panel->AddComponent<MobileButtons>();
  buttons->gasButton = Pedal(panel, "Gas", {780, 0}, "Vertical", 1.f);
  style::StyleButton(buttons->gasButton->gameObject(), style::ButtonRole::Primary, "ArrowUp");
  buttons->brakeButton = Pedal(panel, "Brake", {540, 0}, "Vertical", -1.f);
  buttons->brakeButton->GetComponent<engine::Button>()->caption = "Brake";
  buttons->leftButton = Pedal(panel, "Left", {-780, 0}, "Horizontal", -1.f);
  style::StyleButton(buttons->leftButton->gameObject(), style::ButtonRole::Normal, "ArrowLeft");
  buttons->rightButton = Pedal(panel, "Right", {-540, 0}, "Horizontal", 1.f);
  style::StyleButton(buttons->rightButton->gameObject(), style::ButtonRole::Normal, "ArrowRight");
  panel->AddComponent<HeldCarToButtons>();
  return panel;
}

// Only the two blank labels go to TopBar; the "money" and "level" captions beside them stay fixed
// text. Centred at -300 and 1200 wide, the bar runs from -900 to 300.
void TopBarOn(GameObject* canvas) {
  GameObject* bar = scenes::crashtests::AddPanel(canvas, "TopBar", {1200, 80}, {-300, 500});
  style::Backdrop(bar, {0, 0}, {1100, 80});
  auto* top = bar->AddComponent<TopBar>();
  AddLabel(bar, "MoneyCaption", {-400, 0}, "money");
  top->currencyParent = engine::RectOf(bar);
  top->MoneyValue = AddLabel(bar, "Money", {-150, 0}, "");
  AddLabel(bar, "LevelCaption", {150, 0}, "level");
  top->LevelNumText = AddLabel(bar, "Level", {400, 0}, "");
}

}  // namespace

void AddScoreHud(GameObject* canvas) {
  GameObject* root = scenes::crashtests::AddPanel(canvas, "ScoreCanvas", {1920, 1080});
  auto* hud = root->AddComponent<ScoreCanvas>();
  GameObject* combo = scenes::crashtests::AddPanel(root, "Combo", {700, 200}, {0, 330});
  style::Backdrop(combo, {0, 0}, {700, 200});
  hud->ui_container = combo->transform();
  hud->Title = AddLabel(combo, "Title", {0, 60}, "");
  hud->Score = AddLabel(combo, "Score", {-120, -10}, "");
  style::Style(hud->Score.get(), style::TextRole::Figure);
  hud->Multiplicator = AddLabel(combo, "Multiplicator", {200, -10}, "");
  style::Style(hud->Multiplicator.get(), style::TextRole::Figure);
  // With these widths the score covers -270 to 30 and the multiplier 100 to 300, which leaves 70
  // units between them and keeps both inside the 700-wide combo panel.
  engine::RectOf(hud->Score->gameObject())->SetSizeDelta({300, 60});
  engine::RectOf(hud->Multiplicator->gameObject())->SetSizeDelta({200, 60});
  GameObject* timer = scenes::crashtests::AddPanel(combo, "Timer", {600, 16}, {0, -80});
  auto* slider = timer->AddComponent<engine::Slider>();
  // The slider only displays the combo's time, so input is turned off to stop a touch from
  // dragging it.
  slider->SetInteractable(false);
  hud->timerImage = slider;

  GameObject* popup = scenes::crashtests::AddPanel(root, "PreviousScore", {500, 140}, {0, 170});
  style::Backdrop(popup, {0, 0}, {500, 140});
  auto* prev = popup->AddComponent<PreviousScore>();
  popup->AddComponent<engine::Animator>();
  prev->title = AddLabel(popup, "Title", {0, 30}, "");
  prev->score = AddLabel(popup, "Score", {0, -30}, "");
  hud->PreviousScore = prev;

  GameObject* money = scenes::crashtests::AddPanel(root, "MoneyReward", {500, 90}, {0, 40});
  hud->MoneyReward = money->AddComponent<engine::Animator>();
  hud->MoneyRewardText = AddLabel(money, "Amount", {0, 0}, "");
  style::Style(hud->MoneyRewardText.get(), style::TextRole::Figure);
  GameObject* coin = scenes::crashtests::AddPanel(root, "CoinReward", {500, 90}, {0, -40});
  hud->coinRewardAnimator = coin->AddComponent<engine::Animator>();
  hud->coinRewardText = AddLabel(coin, "Amount", {0, 0}, "");
}

void MakeTrialCanvas(bool derby) {
  GameObject* canvas = crashtests::LevelCanvasRoot();
  TopBarOn(canvas);
  GameObject* controls = DrivingButtons(canvas);
  AddRepairAndSlowMo(canvas);
  if (!derby) AddScoreHud(canvas);
  AddVideoNotices(canvas);
  auto* hud = canvas->AddComponent<MissionCanvas>();
  // Each lookup result is used without a check, so AddRepairAndSlowMo has to run first, and these
  // names must match the ones it gives its buttons.
  for (const char* name : {"Repair", "SlowMo"}) hud->Things2Hide.emplace_back(canvas->transform()->Find(name)->gameObject());
  hud->Things2Hide.emplace_back(controls);
  AddPause(canvas);
  if (derby) AddDerbyPanels(canvas);
}

}  // namespace scenes::trials
