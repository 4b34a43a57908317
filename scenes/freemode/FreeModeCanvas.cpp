/*
 * Builds the whole canvas of a free mode map and wires its buttons to the mission code.
 * BuildCanvas makes the root and its MissionCanvas first, because the builders after it store
 * their panels and texts there and bind clicks to it. A mission starts from the start panel, whose
 * button ends in MissionBegins, and is closed by MissionEnds, from the HUD's leave button or the
 * result panel's drive-on button. Handlers look up the current mission when pressed, so the canvas
 * holds no mission of its own.
 */
#include "scenes/freemode/FreeModeCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIWidget.h"
#include "engine/media/Screen.h"
#include "game/appflow/sceneloader/SceneLoader.h"
#include "game/crashtests/ui/LevelCanvasController.h"
#include "game/crashtests/ui/LevelTimer.h"
#include "game/crashtests/ui/HeldCarToButtons.h"
#include "game/modes/MissionCanvas.h"
#include "game/modes/MissionsContainer.h"
#include "game/modes/mapcoins/CoinsContainer.h"
#include "game/modes/mapcoins/HudControls.h"
#include "game/modes/missioncanvas/FinishMissionPanel.h"
#include "game/modes/missioncanvas/StartFreemodePanel.h"
#include "game/modes/missioncanvas/StartMissionPanel.h"
#include "game/modes/missions_checkpoints/MissionController.h"
#include "game/modes/missions_checkpoints/MissionsProgress.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/gamemode/MobileButtons.h"
#include "scenes/crashtests/CrashTestKit.h"
#include "scenes/freemode/MapKit.h"
#include "scenes/crashtests/SharedPanels.h"
#include "scenes/trials/InLevelPanels.h"
#include "scenes/trials/TrialCanvas.h"
#include "scenes/style/CanvasStyle.h"

using engine::GameObject;
using engine::Vector2;
using scenes::crashtests::AddButton;
using scenes::crashtests::AddLabel;
using scenes::crashtests::Pedal;

namespace scenes::freemode {

namespace {

// Gives null both when there is no missions container and when no mission is current, so callers
// have to test the result. It is asked anew at each press because the current mission changes
// during play.
MissionController* Current() {
  MissionsContainer* missions = MissionsContainer::Instance();
  return missions ? missions->CurrentMissionController.get() : nullptr;
}

// A mission's time limit and its clear course: the level timer and the parked cars.
void MissionBegins() {
  // A map without an object of this name just skips the step.
  if (GameObject* parked = GameObject::Find(kParkedCars)) parked->SetActive(false);
  if (LevelCanvasController* level = LevelCanvasController::UIManager.get()) {
    if (level->LevelTimer) {
      // Set back to zero before the countdown starts, so a value left by an earlier mission isn't
      // there when StartEngineCountdown runs.
      if (auto* limit = level->LevelTimer->GetComponent<LevelTimer>()) limit->time = 0.f;
    }
    level->StartEngineCountdown();
  }
}

// The counterpart of MissionBegins: it ends the time limit and brings the parked cars back. Every
// way out of a mission that stays on the map has to call it, or the course stays without its
// parked cars.
void MissionEnds() {
  LevelCanvasController::PlayerEnteredTrigger();
  if (GameObject* parked = GameObject::Find(kParkedCars)) parked->SetActive(true);
}

// An animator playing one clip of `seconds`, started by name when the panel or text shows.
engine::Animator* Animated(GameObject* g, const std::string& name, const std::string& clip, float seconds) {
  auto controller = std::make_shared<engine::AnimatorController>(name);
  engine::AnimatorState state;
  state.name = clip;
  state.length = seconds;
  // The state is moved into the controller, so its name and length have to be set before this
  // line.
  controller->AddState(std::move(state));
  auto* animator = g->AddComponent<engine::Animator>();
  animator->runtimeAnimatorController = controller;
  // Unscaled time lets the clip play at normal speed while the game is slowed down or paused.
  animator->updateMode = engine::Animator::UpdateMode::UnscaledTime;
  return animator;
}

// Makes three star images in a row, at x = -130, 0 and 130. Each is 100 wide, which leaves gaps of
// 30 between them. They start out empty, and the caller decides which ones to fill.
std::vector<engine::Ref<engine::Image>> Stars(GameObject* parent, float y) {
  std::vector<engine::Ref<engine::Image>> out;
  for (int i = 0; i < 3; ++i) {
    GameObject* g = engine::CreateUiObject("Star" + std::to_string(i + 1), parent->transform());
    engine::RectOf(g)->SetAnchoredPosition({-130.f + 130.f * static_cast<float>(i), y});
    engine::RectOf(g)->SetSizeDelta({100, 100});
    auto* img = g->AddComponent<engine::Image>();
    // Decoration only, so taps pass through to what lies under it.
    img->raycastTarget = false;
    img->sprite = crashtests::StarSprites().emptyStar;
    style::StyleStar(img);
    out.emplace_back(img);
  }
  return out;
}

// Cars that show the gas pedal's heavy picture; every other car shows the light one (the second entry).
const std::vector<std::string> kHeavyCars{"Van_1", "U452", "GAZ24", "L4x4", "WORLD ROVER", "HUNTER"};

GameObject* DrivingButtons(GameObject* hud) {
  GameObject* panel = scenes::crashtests::AddPanel(hud, "Controls", {1920, 300}, {0, -390});
  // Built switched off, so every button's look is set up before it wakes.
  panel->SetActive(false);
  auto* buttons = panel->AddComponent<MobileButtons>();
  // The pedals work in pairs on one axis with opposite signs: gas and brake push Vertical to 1 and
  // -1, right and left do the same with Horizontal.
  buttons->gasButton = Pedal(panel, "Gas", {780, 0}, "Vertical", 1.f);
  buttons->brakeButton = Pedal(panel, "Brake", {540, 0}, "Vertical", -1.f);
  buttons->leftButton = Pedal(panel, "Left", {-780, 0}, "Horizontal", -1.f);
  style::StyleButton(buttons->leftButton->gameObject(), style::ButtonRole::Normal, "ArrowLeft");
  buttons->rightButton = Pedal(panel, "Right", {-540, 0}, "Horizontal", 1.f);
  style::StyleButton(buttons->rightButton->gameObject(), style::ButtonRole::Normal, "ArrowRight");
  auto* gasPicture = buttons->gasButton->gameObject()->AddComponent<ControlButtonView>();
  gasPicture->controlImage = buttons->gasButton->GetComponent<engine::Image>();
  gasPicture->spriteWithIds = {{kHeavyCars, style::Icon("ArrowUp")}, {{}, style::Icon("Play")}};
  // A held button sinks a little towards the screen's middle and darkens.
  for (engine::Component* pedal : std::initializer_list<engine::Component*>{
           buttons->gasButton, buttons->brakeButton, buttons->leftButton, buttons->rightButton}) {
    auto* image = pedal->GetComponent<engine::Image>();
    auto* look = pedal->gameObject()->AddComponent<ControlButtonClicked>();
    look->graphic = image;
    // The colour is read here as the resting look, so any styling of the buttons has to be done
    // above this loop. Styling them later would make a released button return to the old colour.
    look->unpressedColor = image->color;
    look->pressedColor = image->color * 0.6f;
    // The multiplication scales alpha along with the colour, so an opaque button would drop to
    // 0.6. Putting alpha back makes the button darker without making it see-through.
    look->pressedColor.a = image->color.a;
    look->offset = {-6.f, -6.f};
    // The offset points left and down, which is towards the middle for gas and brake at x = 780
    // and 540. The steering buttons at -780 and -540 lie on the other side and need it mirrored.
    look->isInverse = engine::RectOf(pedal->gameObject())->anchoredPosition().x < 0.f;
  }
  panel->AddComponent<HeldCarToButtons>();
  panel->SetActive(true);
  return panel;
}

// The widget package's drag area over the middle of the screen turns the chase camera.
void CameraDrag() {
  GameObject* root = GameObject::Create("CameraDragWidgets");
  root->AddComponent<engine::UICamera>();
  GameObject* area = GameObject::Create("CameraDrag", root->transform());
  // The drag area is measured in screen pixels, not in canvas units. On a 1920 by 1080 screen it
  // is 1152 by 324 around the centre (960, 540), so it covers x from 384 to 1536 and y from 378 to
  // 702. The size is taken once, when the scene is built.
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  area->transform()->SetPosition({w / 2.f, h / 2.f, 0.f});
  auto* widget = area->AddComponent<engine::UIWidget>();
  // The widget must accept touches for the drag component on the same object to get them.
  widget->takesTouches = true;
  widget->width = static_cast<int>(w * 0.6f);
  widget->height = static_cast<int>(h * 0.3f);
  area->AddComponent<CameraDragNGUI>();
}

// What the player drives with; hidden while a panel is open.
GameObject* Hud(GameObject* canvas, MissionCanvas* mc, CarPhysicsController* car) {
  GameObject* hud = scenes::crashtests::AddPanel(canvas, "HUD", {1920, 1080});
  GameObject* controls = DrivingButtons(hud);
  GameObject* start = AddButton(hud, "MissionButton", {0, -230}, mc, [](MissionCanvas& c) { c.PreStartMission(); });
  start->GetComponent<engine::Button>()->caption = "Start mission";
  style::StyleButton(start, style::ButtonRole::Primary);
  engine::RectOf(start)->SetSizeDelta({320, 90});
  // The click handler outlives this function, so it keeps a Ref it can test instead of the raw
  // pointer.
  engine::Ref<CarPhysicsController> carRef(car);
  // During a mission the car goes back to its last checkpoint; with no mission, or one not in
  // progress, the car resets itself where it is allowed to by ManualResetCar. The test for null
  // comes first, so MissionInProgress is called only on an existing mission.
  AddButton(hud, "Reset", {-300, -230}, [carRef] {
    if (MissionController* m = Current(); m && m->MissionInProgress()) {
      m->ResetCarToLastCheckPoint();
    } else if (carRef) {
      carRef->ManualResetCar();
    }
  });
  // Outside a running mission the press does nothing. Otherwise the mission is left first, and
  // then the time limit and the parked cars are put back to free driving.
  AddButton(hud, "ExitMission", {300, -230}, [] {
    if (MissionController* m = Current(); m && m->MissionInProgress()) {
      m->ExitMission();
      MissionEnds();
    }
  })->GetComponent<engine::Button>()->caption = "Leave mission";
  // Built without a target, because the component that handles the click is added to the button
  // itself on the next line.
  GameObject* camera = AddButton(hud, "Camera", {850, 240}, nullptr);
  auto* toggle = camera->AddComponent<ChangeCameraButton>();
  crashtests::OnClick(camera->GetComponent<engine::Button>(), toggle, [](ChangeCameraButton& b) { b.ChangeCameraMode(); });
  // A shorter list than Things2Hide, which BuildCanvas fills with the whole HUD: here just the
  // driving controls and the mission button go, so reset, leave and camera are not in it.
  mc->Things2HideAtGameOver = {controls, start};
  return hud;
}

void MissionHud(GameObject* canvas, MissionCanvas* mc) {
  GameObject* progress = scenes::crashtests::AddPanel(canvas, "ProgressBack", {360, 90}, {-600, 300});
  style::Backdrop(progress, {0, 0}, {360, 90});
  AddLabel(progress, "Caption", {-90, 0}, "checkpoint");
  mc->ProgressText = AddLabel(progress, "Progress", {110, 0}, "");
  engine::RectOf(mc->ProgressText->gameObject())->SetSizeDelta({160, 60});
  // Off until a mission has checkpoints to count; the mission canvas gets both the panel and its
  // text so it can show one and fill the other.
  progress->SetActive(false);
  mc->ProgressBack = progress;
  style::Backdrop(canvas, {600, 400}, {300, 80});
  mc->MissionTimer = AddLabel(canvas, "MissionTimer", {600, 400}, "");
  engine::RectOf(mc->MissionTimer->gameObject())->SetSizeDelta({280, 60});
  GameObject* countdownBack = scenes::crashtests::AddPanel(canvas, "CountdownBack", {300, 160}, {0, 100});
  style::Backdrop(countdownBack, {0, 0}, {300, 160});
  mc->TimerText = scenes::crashtests::AddTitle(countdownBack, "Countdown", {0, 0}, "");
  engine::RectOf(mc->TimerText->gameObject())->SetSizeDelta({280, 140});
  // The clip lasts one second, the length of one countdown step, and is known to the animator by
  // the name given here.
  mc->TimerTextAnimator = Animated(mc->TimerText->gameObject(), "Countdown", "TimerAnim", 1.f);
  mc->TimerText->gameObject()->SetActive(false);

  GameObject* done = scenes::crashtests::AddPanel(canvas, "MissionsProgress", {360, 80}, {600, 300});
  style::Backdrop(done, {0, 0}, {360, 80});
  AddLabel(done, "Text", {0, 0}, "");
  // Added after the label, so the text is already a child of this object when the component is
  // created. The coin counter below is built in the same order.
  done->AddComponent<MissionsProgress>();

  GameObject* coins = scenes::crashtests::AddPanel(canvas, "CoinsProgressBack", {300, 80}, {-600, 400});
  style::Backdrop(coins, {0, 0}, {300, 80});
  AddLabel(coins, "Caption", {-70, 0}, "coins");
  GameObject* count = scenes::crashtests::AddPanel(coins, "Count", {160, 60}, {70, 0});
  AddLabel(count, "Text", {0, 0}, "");
  count->AddComponent<CoinsProgress>();
  mc->CoinsProgressBack = coins;
}

StartMissionPanel* StartPanel(GameObject* canvas) {
  GameObject* panel = scenes::crashtests::AddPanel(canvas, "StartMissionPanel", {1920, 1080});
  style::Backdrop(panel, {0, 60}, {1100, 720});
  auto* p = panel->AddComponent<StartMissionPanel>();
  p->_animator = Animated(panel, "StartMissionPanel", "Show", 0.3f);
  p->Title = scenes::crashtests::AddTitle(panel, "Title", {0, 340}, "");
  AddLabel(panel, "TimeCaption", {-200, 250}, "time");
  AddLabel(panel, "RewardCaption", {250, 250}, "reward");
  // Pointers to the panel's separately named fields let one loop fill all three rows: pass i = 1
  // writes Time2 and Reward2. The order of both arrays has to match the star counts 1, 2 and 3.
  engine::Ref<engine::Text>* times[] = {&p->Time1, &p->Time2, &p->Time3};
  engine::Ref<engine::Text>* rewards[] = {&p->Reward1, &p->Reward2, &p->Reward3};
  for (int i = 0; i < 3; ++i) {
    // The rows sit at y = 170, 80 and -10, below the captions at 250.
    const float y = 170.f - 90.f * static_cast<float>(i);
    const std::string n = std::to_string(i + 1);
    AddLabel(panel, "Stars" + n, {-420, y}, n + (i == 0 ? " star" : " stars"));
    *times[i] = AddLabel(panel, "Time" + n, {-150, y}, "");
    *rewards[i] = AddLabel(panel, "Reward" + n, {250, y}, "");
    engine::RectOf((*times[i])->gameObject())->SetSizeDelta({300, 60});
    engine::RectOf((*rewards[i])->gameObject())->SetSizeDelta({300, 60});
  }
  GameObject* start = AddButton(panel, "Start", {0, -220}, p, [](StartMissionPanel& s) {
    // The panel starts the mission first, and only then are the parked cars cleared and the time
    // limit started.
    s.StartMissionButton();
    MissionBegins();
  });
  style::StyleButton(start, style::ButtonRole::Primary, "Play");
  // Switched off when complete; the mission canvas, which BuildCanvas gives this panel to, is left
  // to open it.
  panel->SetActive(false);
  return p;
}

FinishMissionPanel* ResultPanel(GameObject* canvas) {
  GameObject* panel = scenes::crashtests::AddPanel(canvas, "FinishMissionPanel", {1920, 1080});
  style::Backdrop(panel, {0, 40}, {1200, 820});
  auto* p = panel->AddComponent<FinishMissionPanel>();
  p->Title = scenes::crashtests::AddTitle(panel, "Title", {0, 380}, "");
  p->PlayerTimeText = AddLabel(panel, "Time", {0, 290}, "");
  engine::RectOf(p->PlayerTimeText->gameObject())->SetSizeDelta({700, 60});
  // The panel gets both pictures, so it can turn each star on or off according to the result.
  p->StarOn = crashtests::StarSprites().fullStar;
  p->StarOff = crashtests::StarSprites().emptyStar;
  // Stars returns exactly three images, which makes the fixed indexes below valid.
  auto stars = Stars(panel, 180);
  p->Star1 = stars[0];
  p->Star2 = stars[1];
  p->Star3 = stars[2];
  AddLabel(panel, "RewardCaption", {-150, 60}, "reward");
  p->PlayerRewardText = AddLabel(panel, "Reward", {150, 60}, "");
  engine::RectOf(p->PlayerRewardText->gameObject())->SetSizeDelta({300, 60});
  GameObject* twice = AddButton(panel, "DoubleReward", {0, -60}, p, [](FinishMissionPanel& f) { f.DoubleReward(); });
  style::StyleButton(twice, style::ButtonRole::Primary, "Video");
  engine::RectOf(twice)->SetSizeDelta({420, 100});
  p->DoubleRewardButton = twice;
  // Placed at the same spot as the button above, so the notice can take the button's place without
  // moving the layout.
  p->DoubledRewardText = AddLabel(panel, "Doubled", {0, -60}, "reward doubled")->gameObject();
  AddButton(panel, "Menu", {-380, -220}, p, [](FinishMissionPanel& f) { f.MenuButton(); });
  AddButton(panel, "Restart", {0, -220}, p, [](FinishMissionPanel& f) { f.RestartButton(); });
  GameObject* next = AddButton(panel, "Continue", {380, -220}, p, [](FinishMissionPanel& f) { f.ContinueButton(); });
  style::StyleButton(next, style::ButtonRole::Primary, "ArrowRight");
  // Staying on the map: the mission counts as finished for this visit and the others open again.
  AddButton(panel, "DriveOn", {0, -320}, p, [](FinishMissionPanel& f) {
    // The order matters: the time limit ends and the panel closes before the driving controls
    // return, and FinishMission runs before the progress label is refreshed, so the label counts
    // this mission too.
    MissionEnds();
    f.HideFinishMissionPanel();
    MissionCanvas::ShowThings2Hide();
    if (MissionController* m = Current()) m->FinishMission();
    if (MissionsProgress* label = MissionsProgress::Instance.get()) {
      // The label's object may be off at this point, so it is switched on before its text is
      // renewed.
      label->gameObject()->SetActive(true);
      label->RefreshMissionsProgress();
    }
  })->GetComponent<engine::Button>()->caption = "Drive on";
  panel->SetActive(false);
  return p;
}

engine::Button* FreeModeStart(GameObject* canvas, const std::string& map) {
  GameObject* panel = scenes::crashtests::AddPanel(canvas, "StartFreemodePanel", {1920, 1080});
  style::Backdrop(panel, {0, 60}, {1100, 600});
  scenes::crashtests::AddTitle(panel, "Title", {0, 280}, map);
  AddLabel(panel, "TrialsCaption", {-250, 150}, "trials completed");
  AddLabel(panel, "CoinsCaption", {-250, 60}, "coins collected");
  // Each figure's box is 160 wide, so the pairs at x = 150 and 310 meet at 230 without
  // overlapping.
  auto figure = [panel](const std::string& name, Vector2 at) {
    engine::Text* t = AddLabel(panel, name, at, "");
    engine::RectOf(t->gameObject())->SetSizeDelta({160, 60});
    return t;
  };
  // The texts are set before the panel's creation step reads the profile into them.
  panel->SetActive(false);
  auto* p = panel->AddComponent<StartFreemodePanel>();
  p->TrialsCompletedText = figure("TrialsCompleted", {150, 150});
  p->TotalTrialsText = figure("TotalTrials", {310, 150});
  p->CurrentCoinsCollectedText = figure("CoinsCollected", {150, 60});
  p->TotalCoinsText = figure("TotalCoins", {310, 60});
  GameObject* start = AddButton(panel, "Start", {0, -150}, p, [](StartFreemodePanel& s) { s.StartFreemode(); });
  style::StyleButton(start, style::ButtonRole::Primary, "Play");
  // This wakes the panel with its four texts in place. Unlike the start and result panels of a
  // mission, it is left on, so it is what the player meets on entering the map.
  panel->SetActive(true);
  // Returned so that the caller of BuildCanvas can reach the button that begins free driving.
  return start->GetComponent<engine::Button>();
}

// The level's time limit: on the numbered maps it runs from a mission's start and wrecks the car when it
// runs out (the free maps have none); a finished or left mission switches it off.
void TimeLimit(GameObject* canvas) {
  GameObject* back = scenes::crashtests::AddPanel(canvas, "LevelTimer", {360, 80}, {530, 220});
  style::Backdrop(back, {0, 0}, {360, 80});
  AddLabel(back, "Caption", {-85, 0}, "time left");
  auto* limit = back->AddComponent<LevelTimer>();
  limit->timeText = AddLabel(back, "TimeLeft", {100, 0}, "");
  engine::RectOf(limit->timeText->gameObject())->SetSizeDelta({140, 60});
  // The controller holds the panel's object, not the timer; MissionBegins gets to the timer by
  // asking that object for its LevelTimer component.
  canvas->AddComponent<LevelCanvasController>()->LevelTimer = back;
}

// The older checkpoint guide's hint line, hidden until the guide starts.
void GuideText(GameObject* canvas, CanvasParts& parts) {
  GameObject* back = scenes::crashtests::AddPanel(canvas, "GuideBack", {700, 80}, {0, -130});
  style::Backdrop(back, {0, 0}, {700, 80});
  // Handed out through parts, since the guide that writes the hint is not set up in this function.
  parts.guideText = AddLabel(back, "Hint", {0, 0}, "");
  engine::RectOf(parts.guideText->gameObject())->SetSizeDelta({660, 60});
  parts.guideBack = back;
}

}  // namespace

// Runs the builders in an order that some of them depend on: the mission canvas before whatever
// stores parts in it, and the repair and slow motion buttons before they are looked up by name.
// The returned parts are the few objects the caller still has to wire.
CanvasParts BuildCanvas(const std::string& map, CarPhysicsController* car) {
  CanvasParts parts;
  GameObject* canvas = crashtests::LevelCanvasRoot();
  auto* mc = canvas->AddComponent<MissionCanvas>();
  style::Backdrop(crashtests::TopBarPanel(canvas), {0, 0}, {1920, 80});
  GameObject* hud = Hud(canvas, mc, car);
  trials::AddRepairAndSlowMo(canvas);
  trials::AddScoreHud(canvas);
  mc->Things2Hide = {hud};
  // These names have to match the objects AddRepairAndSlowMo puts directly under the canvas, and
  // the result of Find is used without a test. Renaming a button there means changing this list as
  // well.
  for (const char* name : {"Repair", "SlowMo"}) mc->Things2Hide.emplace_back(canvas->transform()->Find(name)->gameObject());
  MissionHud(canvas, mc);
  mc->StartMissionPanel = StartPanel(canvas);
  mc->FinishMissionPanel = ResultPanel(canvas);
  parts.startFreeMode = FreeModeStart(canvas, map);
  GuideText(canvas, parts);
  TimeLimit(canvas);
  CameraDrag();
  trials::AddVideoNotices(canvas);
  trials::AddPause(canvas);
  return parts;
}

}  // namespace scenes::freemode
