/*
 * Adds ready-made panels to a level's canvas: pause with its exit question, repair and slow
 * motion, the derby's start and result screens, and the offline notice. Each function creates the
 * widgets, puts the panel's component on them and hands it the texts and buttons it works with.
 * Clicks travel back through an engine::Ref to that component, which is tested before the call, so
 * a click after the component is gone does nothing. The functions don't depend on one another, so
 * a level adds the ones it needs.
 */
#include "scenes/trials/InLevelPanels.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/appflow/NoInternetPopup.h"
#include "game/modes/crashpanels/ExitConfirmPanel.h"
#include "game/modes/crashpanels/GameOverPanel.h"
#include "game/modes/crashpanels/PausePanel.h"
#include "game/modes/crashpanels/RepairButton.h"
#include "game/modes/crashpanels/SlowMoButton.h"
#include "game/modes/crashpanels/StartDerbyPanel.h"
#include "scenes/crashtests/CrashTestKit.h"
#include "scenes/style/CanvasStyle.h"

using engine::GameObject;
using engine::Vector2;
using scenes::crashtests::AddButton;
using scenes::crashtests::AddLabel;

namespace scenes::trials {

namespace {

// Wraps the crash-test kit's button with a size of 300 by 90 and the shared style. Callers that
// need another size change it afterwards.
GameObject* Button(GameObject* parent, const std::string& name, Vector2 at, const std::string& caption,
                   std::function<void()> onClick, style::ButtonRole role = style::ButtonRole::Normal,
                   const std::string& icon = "") {
  GameObject* g = AddButton(parent, name, at, std::move(onClick));
  engine::RectOf(g)->SetSizeDelta({300, 90});
  style::StyleButton(g, role, icon);
  // An icon takes the caption's place: "Resume" gets the "Play" icon and its "Continue" text is
  // not set, while "Yes" has no icon and shows "Leave".
  if (icon.empty()) g->GetComponent<engine::Button>()->caption = caption;
  return g;
}

// A caption and the figure beside it; returns the figure.
engine::Text* Figure(GameObject* parent, const std::string& name, const std::string& caption, float y) {
  AddLabel(parent, name + "Caption", {-230, y}, caption);
  return AddLabel(parent, name, {230, y}, "");
}

}  // namespace

// Builds the pause panel, the exit question and the button that opens the pause, and returns the
// pause component.
PausePanel* AddPause(GameObject* canvas) {
  GameObject* panel = scenes::crashtests::AddPanel(canvas, "PausePanel", {1920, 1080});
  style::Backdrop(panel, {0, 0}, {1000, 560});
  scenes::crashtests::AddTitle(panel, "Title", {0, 180}, "pause");
  auto* pause = panel->AddComponent<PausePanel>();
  engine::Ref<PausePanel> ref(pause);
  // Buttons 300 wide at steps of 330 leave 30 units between them.
  Button(panel, "Resume", {-330, 0}, "Continue", [ref] { if (ref) ref->ContinueButton(); }, style::ButtonRole::Primary, "Play");
  Button(panel, "Restart", {0, 0}, "Restart", [ref] { if (ref) ref->RestartButton(); }, style::ButtonRole::Normal, "Restart");
  Button(panel, "Menu", {330, 0}, "Menu", [ref] { if (ref) ref->MenuButton(); }, style::ButtonRole::Normal, "Garage");

  // The question hangs on the canvas, not on the pause panel, so it can be shown while that panel
  // is hidden. Being added later, it is also drawn above it.
  GameObject* confirm = scenes::crashtests::AddPanel(canvas, "ExitConfirm", {1920, 1080});
  style::Backdrop(confirm, {0, 0}, {1000, 420});
  auto* exit = confirm->AddComponent<ExitConfirmPanel>();
  exit->Title = scenes::crashtests::AddTitle(confirm, "Title", {0, 100}, "");
  engine::Ref<ExitConfirmPanel> exitRef(exit);
  // Both answers go through one method, with true for leaving and false for staying.
  Button(confirm, "Yes", {-200, -80}, "Leave", [exitRef] { if (exitRef) exitRef->ConfirmExit(true); }, style::ButtonRole::Primary);
  Button(confirm, "No", {200, -80}, "Stay", [exitRef] { if (exitRef) exitRef->ConfirmExit(false); });

  // No click handler is passed here; opening the pause is left to the component added below.
  GameObject* open = AddButton(canvas, "PauseButton", {850, 480}, nullptr);
  style::StyleButton(open, style::ButtonRole::Normal, "Pause");
  open->AddComponent<PausePanelOpenButton>();
  return pause;
}

void AddRepairAndSlowMo(GameObject* canvas) {
  // The button is made without a handler because the handler needs the RepairButton component,
  // which can be added only once the button object exists. The listener is attached afterwards,
  // with that component as its owner.
  GameObject* repair = Button(canvas, "Repair", {850, 120}, "Repair", nullptr);
  auto* r = repair->AddComponent<RepairButton>();
  engine::Ref<RepairButton> repairRef(r);
  repair->GetComponent<engine::Button>()->onClick.AddListener(r, [repairRef] { if (repairRef) repairRef->RepairButtonClick(); });

  GameObject* slow = Button(canvas, "SlowMo", {850, 0}, "Slow motion", nullptr);
  auto* s = slow->AddComponent<SlowMoButton>();
  GameObject* fill = engine::CreateUiObject("Active", slow->transform());
  // A thin bar just under the button: the button's lower edge is at y -45 and the bar spans -58 to
  // -46. The Filled type lets the image be drawn in part, so it can show an amount.
  engine::RectOf(fill)->SetSizeDelta({300, 12});
  engine::RectOf(fill)->SetAnchoredPosition({0, -52});
  s->SlowMoImageActive = fill->AddComponent<engine::Image>();
  s->SlowMoImageActive->type = engine::Image::Type::Filled;
  // The bar and the mark are indicators, so they don't catch touches.
  s->SlowMoImageActive->raycastTarget = false;
  s->SlowMoImageActive->color = style::kStar;
  GameObject* mark = engine::CreateUiObject("ActiveMark", slow->transform());
  engine::RectOf(mark)->SetSizeDelta({24, 24});
  engine::RectOf(mark)->SetAnchoredPosition({-160, 0});
  s->SlowMoTextActive = mark->AddComponent<engine::Image>();
  s->SlowMoTextActive->raycastTarget = false;
  // Called once both images are assigned, so the button starts with its active effect hidden.
  s->HideSlowMoButtonEffect();
  engine::Ref<SlowMoButton> slowRef(s);
  slow->GetComponent<engine::Button>()->onClick.AddListener(s, [slowRef] { if (slowRef) slowRef->SlowMoButtonClick(); });
}

// Builds two separate full-screen panels, one for before the derby and one for after it. Both
// components receive their widgets here and fill the empty texts later.
void AddDerbyPanels(GameObject* canvas) {
  GameObject* start = scenes::crashtests::AddPanel(canvas, "StartDerby", {1920, 1080});
  style::Backdrop(start, {0, 60}, {1100, 640});
  auto* panel = start->AddComponent<StartDerbyPanel>();
  panel->TitleText = scenes::crashtests::AddTitle(start, "Title", {0, 300}, "");
  AddLabel(start, "CountCaption", {0, 190}, "computer cars");
  // Two places for the count, 90 units apart. The label is created at the lower one, level with
  // the minus and plus buttons.
  panel->upperPosition = {0, 110};
  panel->bottomPosition = {0, 20};
  panel->enemiesCountText = AddLabel(start, "Count", panel->bottomPosition, "");
  style::Style(panel->enemiesCountText.get(), style::TextRole::Figure);
  // The buttons have a parent of their own, as do the trial's reward texts below, so either group
  // can be switched as a whole through a single field.
  GameObject* change = scenes::crashtests::AddPanel(start, "ChangeCount", {900, 120}, {0, 20});
  panel->ChangeEnemiesCountThings = change;
  engine::Ref<StartDerbyPanel> ref(panel);
  panel->minusEnemyButton = Button(change, "Minus", {-250, 0}, "-", [ref] { if (ref) ref->MinusEnemyButtonClick(); })
                                ->GetComponent<engine::Button>();
  panel->plusEnemyButton = Button(change, "Plus", {250, 0}, "+", [ref] { if (ref) ref->PlusEnemyButtonClick(); })
                               ->GetComponent<engine::Button>();
  // The moves stand beside the count, not over it.
  engine::RectOf(panel->minusEnemyButton->gameObject())->SetSizeDelta({160, 90});
  // At 160 wide their inner edges are at x -170 and 170; the default 300 would bring them in to
  // -100 and 100, close to the figure.
  engine::RectOf(panel->plusEnemyButton->gameObject())->SetSizeDelta({160, 90});
  GameObject* trial = scenes::crashtests::AddPanel(start, "Trial", {900, 80}, {0, -90});
  panel->TrialThings = trial;
  AddLabel(trial, "RewardCaption", {-200, 0}, "first win pays");
  panel->RewardText = AddLabel(trial, "Reward", {200, 0}, "");
  Button(start, "Start", {0, -200}, "Start", [ref] { if (ref) ref->StartDerby(); }, style::ButtonRole::Primary, "Play");

  GameObject* over = scenes::crashtests::AddPanel(canvas, "GameOver", {1920, 1080});
  // Spans y -290 to 410, enough for the title at 330 and the bottom row of buttons, which reaches
  // down to -245.
  style::Backdrop(over, {0, 60}, {1200, 700});
  auto* result = over->AddComponent<GameOverPanel>();
  result->TitleText = scenes::crashtests::AddTitle(over, "Title", {0, 330}, "");
  result->RewardMoneyText = Figure(over, "Money", "money", 200);
  result->RewardSPText = Figure(over, "Experience", "experience", 130);
  engine::Ref<GameOverPanel> over2(result);
  // The caption is empty because the "Video" icon and the two amounts fill the button.
  GameObject* twice = Button(over, "DoubleReward", {0, 0}, "", [over2] { if (over2) over2->DoubleReward(); },
                             style::ButtonRole::Primary, "Video");
  engine::RectOf(twice)->SetSizeDelta({460, 110});
  // At 200 wide the amounts span x -210 to -10 and 10 to 210, inside the 460-wide button.
  result->DoubledMoneyText = AddLabel(twice, "DoubledMoney", {-110, 0}, "");
  result->DoubledSPText = AddLabel(twice, "DoubledSP", {110, 0}, "");
  engine::RectOf(result->DoubledMoneyText->gameObject())->SetSizeDelta({200, 50});
  engine::RectOf(result->DoubledSPText->gameObject())->SetSizeDelta({200, 50});
  result->DoubleRewardButton = twice;
  result->DoubledRewardText = AddLabel(over, "Doubled", {0, 0}, "reward doubled")->gameObject();
  result->RetryButton = Button(over, "Retry", {-330, -200}, "Retry", [over2] { if (over2) over2->RestartButton(); },
                               style::ButtonRole::Normal, "Restart");
  result->ContinueButton = Button(over, "Continue", {0, -200}, "Next trial", [over2] { if (over2) over2->NextTrial(); },
                                  style::ButtonRole::Primary, "ArrowRight");
  Button(over, "Menu", {330, -200}, "Garage", [over2] { if (over2) over2->MenuButton(); }, style::ButtonRole::Normal, "Garage");
}

// Adds the offline notice unless one already exists, so calling it for several canvases doesn't
// stack up copies.
void AddVideoNotices(GameObject* canvas) {
  if (NoInternetPopup::Instance) return;
  // The component sits on a small holder that stays active, and the visible part is a child.
  // Hiding the child therefore leaves the component itself active and able to show it again.
  GameObject* holder = scenes::crashtests::AddPanel(canvas, "NoInternet", {10, 10});
  auto* offline = holder->AddComponent<NoInternetPopup>();
  GameObject* popup = scenes::crashtests::AddPanel(holder, "Popup", {900, 400});
  style::Backdrop(popup, {0, 0}, {900, 400});
  AddLabel(popup, "Message", {0, 60}, "no internet connection");
  engine::Ref<NoInternetPopup> ref(offline);
  AddButton(popup, "Close", {0, -100}, [ref] {
    if (ref) ref->Hide();
  });
  offline->popup = popup;
  // Hidden once it is complete, so the level doesn't open with the message on screen.
  popup->SetActive(false);
}

}  // namespace scenes::trials
