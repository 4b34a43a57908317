/*
 * Builds the ramp jump's whole interface in code and ties it to the mode in both directions.
 * Labels, panels and buttons are written into the controller's fields, so the mode can fill and
 * switch them, while button clicks call back into the controller. The score popup is separate: it
 * is registered once as a prefab, and MakeCanvas later loads it by name for the mode to use.
 */
#include "scenes/rampjump/RampJumpCanvas.h"

#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/appflow/NoInternetPopup.h"
#include "game/crashtests/rampjump/RampJumpGameController.h"
#include "game/garage/TopBar.h"
#include "game/modes/trickscore/PreviousScore.h"
#include "game/vehicle/gamemode/CarTouchControl.h"
#include "game/vehicle/gamemode/MobileButtons.h"
#include "scenes/crashtests/CrashTestKit.h"
#include "scenes/crashtests/SharedPanels.h"
#include "scenes/style/CanvasStyle.h"
#include "scenes/trials/InLevelPanels.h"

using engine::GameObject;
using engine::Vector2;
using scenes::crashtests::AddButton;
using scenes::crashtests::AddLabel;
using scenes::crashtests::Pedal;

namespace scenes::rampjump {

namespace {

constexpr const char* kScorePopup = "RampJump/ScorePopup";

// A caption and the figure beside it; returns the figure.
engine::Text* Figure(GameObject* parent, const std::string& name, const std::string& caption, float y) {
  // The two labels stand 260 units left and right of the middle. The figure starts empty and the
  // caller stores the returned label in the mode.
  AddLabel(parent, name + "Caption", {-260, y}, caption);
  return AddLabel(parent, name, {260, y}, "");
}

// The panel is 300 high and centred at y -390, so it covers y -540 to -240, the bottom strip of
// the 1080-high layout. Opposite pedals share an axis name and differ in sign: gas gives
// "Vertical" 1 and brake -1, right gives "Horizontal" 1 and left -1.
GameObject* DrivingButtons(GameObject* canvas) {
  GameObject* panel = scenes::crashtests::AddPanel(canvas, "ControllerButtons", {1920, 300}, {0, -390});
  auto* buttons = panel->AddComponent<MobileButtons>();
  buttons->gasButton = Pedal(panel, "Gas", {780, 0}, "Vertical", 1.f);
  buttons->brakeButton = Pedal(panel, "Brake", {540, 0}, "Vertical", -1.f);
  buttons->leftButton = Pedal(panel, "Left", {-780, 0}, "Horizontal", -1.f);
  buttons->rightButton = Pedal(panel, "Right", {-540, 0}, "Horizontal", 1.f);
  return panel;
}

}  // namespace

void RegisterScorePopup() {
  engine::Resources::RegisterPrefab(kScorePopup, [](GameObject& root) {
    // The RectTransform is added first because the next line sizes the root through it.
    root.AddComponent<engine::RectTransform>();
    engine::RectOf(&root)->SetSizeDelta({500, 120});
    auto* score = root.AddComponent<PreviousScore>();
    score->title = AddLabel(&root, "Title", {0, 30}, "");
    score->score = AddLabel(&root, "Score", {0, -30}, "");
  });
}

// The controller's fields are written without a check, so game must not be null. The returned
// struct gives a caller the root and the two main panels without a search by path.
Canvas MakeCanvas(RampJumpGameController* game) {
  Canvas c;
  GameObject* canvas = crashtests::LevelCanvasRoot();
  c.root = canvas;
  // The click handlers capture this reference instead of the raw pointer and test it, so a click
  // does nothing once the reference reads empty.
  engine::Ref<RampJumpGameController> mode(game);

  crashtests::TopBarPanel(canvas);
  // The speed reads over a backdrop: behind it the world can be anything, from sky to crates.
  style::Backdrop(canvas, {600, 400}, {360, 90});
  game->speed = AddLabel(canvas, "Speed", {600, 400}, "");
  game->ControllerButtons = DrivingButtons(canvas);
  game->PrevScoreContainer = scenes::crashtests::AddPanel(canvas, "Scores", {600, 400}, {0, 200})->transform();
  // The lookup is by name, so RegisterScorePopup has to run before the first canvas is built; the
  // scene registration does that ahead of the maps.
  game->PrevScorePrefab = engine::Resources::Load<engine::Prefab>(kScorePopup);

  c.startPanel = scenes::crashtests::AddPanel(canvas, "StartGamePanel", {1920, 1080});
  // Spans y 70 to 430, which takes in the title at 380 and the two best figures at 200 and 120.
  style::Backdrop(c.startPanel, {0, 250}, {1300, 360});
  style::Style(AddLabel(c.startPanel, "Title", {0, 380}, "ramp jump"), style::TextRole::Title);
  game->bestJumpDistanceText = Figure(c.startPanel, "BestJump", "best jump, m", 200);
  game->bestLaunchSpeedText = Figure(c.startPanel, "BestLaunch", "best launch speed, km/h", 120);
  AddButton(c.startPanel, "StartButton", {0, -200}, [mode] {
    if (mode) mode->StartGame();
  });
  game->StartGamePanel = c.startPanel;

  c.finishPanel = scenes::crashtests::AddPanel(canvas, "FinishPanel", {1920, 1080});
  // Spans y -180 to 460, from above the title at 420 to below the "reward doubled" line at -150.
  style::Backdrop(c.finishPanel, {0, 140}, {1300, 640});
  style::Style(AddLabel(c.finishPanel, "Title", {0, 420}, "result"), style::TextRole::Title);
  game->LaunchSpeedValueText = Figure(c.finishPanel, "LaunchSpeed", "launch speed", 300);
  game->DistanceValueText = Figure(c.finishPanel, "Distance", "distance", 230);
  game->BonusValueText = Figure(c.finishPanel, "Bonus", "crash bonus", 160);
  game->SPTotalText = Figure(c.finishPanel, "SPTotal", "experience", 60);
  game->MoneyTotalText = Figure(c.finishPanel, "MoneyTotal", "money", -10);
  GameObject* twice = AddButton(c.finishPanel, "DoubleReward", {0, -150}, [mode] {
    if (mode) mode->DoubleReward();
  });
  engine::RectOf(twice)->SetSizeDelta({420, 110});
  // The two amounts sit on the button itself. With a width of 180 they span x -190 to -10 and 10
  // to 190, which fits the 420-wide button and keeps them apart.
  game->DoubledMoneyText = AddLabel(twice, "DoubledMoney", {-100, 0}, "");
  game->DoubledSPText = AddLabel(twice, "DoubledSP", {100, 0}, "");
  engine::RectOf(game->DoubledMoneyText->gameObject())->SetSizeDelta({180, 50});
  engine::RectOf(game->DoubledSPText->gameObject())->SetSizeDelta({180, 50});
  game->DoubleRewardButton = twice;
  game->DoubledRewardText = AddLabel(c.finishPanel, "Doubled", {0, -150}, "reward doubled")->gameObject();
  // This line stands at the same spot as the double button, so it starts hidden; otherwise the two
  // would be drawn over each other.
  game->DoubledRewardText->SetActive(false);
  game->RetryButton = AddButton(c.finishPanel, "Retry", {-300, -350}, [mode] {
    if (mode) mode->Restart();
  });
  AddButton(c.finishPanel, "Garage", {300, -350}, [mode] {
    if (mode) mode->Back2Garage();
  });
  game->FinishPanel = c.finishPanel;
  crashtests::NoInternetPanel(canvas);
  // Pause holds the run; its menu button leaves for the garage at once while the ramp jump runs.
  trials::AddPause(canvas);
  return c;
}

}  // namespace scenes::rampjump
