/*
 * Builds the in-round screen and wires it to one InGameGUI. That object is made first and kept
 * switched off while each builder adds its part of the canvas and stores the pieces in the
 * object's fields; most buttons call back into the same object. Popups and mode panels start
 * hidden, while the loading cover starts visible on top. Switching the InGameGUI object on is the
 * last step, so its creation step finds every field that is bound here. What other scene code
 * needs besides travels back in the ArenaHud struct.
 */
#include "scenes/arena/ArenaHud.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/appflow/arenaloaders/MenuLoadButtons.h"
#include "game/appflow/arenaloaders/SceneNames.h"
#include "game/modes/Countdown.h"
#include "game/modes/InGameGUI.h"
#include "game/modes/TarvButton.h"
#include "game/profile/InGameCurrency.h"
#include "game/vehicle/gamemode/CarTouchControl.h"
#include "game/vehicle/gamemode/MobileButtons.h"
#include "scenes/crashtests/CrashTestKit.h"
#include "scenes/style/CanvasStyle.h"

using engine::GameObject;
using engine::Vector2;

namespace scenes::arena {

namespace {

using crashtests::AddButton;
using crashtests::AddLabel;
using crashtests::OnClick;

// Number of health icons; the sprites are looked up as HpStage0 to HpStage3.
constexpr int kHpStages = 4;

// The panel is left where CreateUiObject puts it, so callers that want it elsewhere set the
// anchored position afterwards. Pass backdrop as false when the content brings its own plate.
GameObject* Panel(GameObject* parent, const std::string& name, Vector2 size, bool active, bool backdrop) {
  GameObject* g = engine::CreateUiObject(name, parent->transform());
  engine::RectOf(g)->SetSizeDelta(size);
  if (backdrop) style::Backdrop(g, {0, 0}, size);
  g->SetActive(active);
  return g;
}

// A label on its own dark plate, for texts over the world.
engine::Text* PlatedLabel(GameObject* parent, const std::string& name, Vector2 at, const std::string& text,
                          style::TextRole role = style::TextRole::Body) {
  // The position goes on the holder and the text sits at its centre, so plate and text move as
  // one. The holder's name gets the suffix "Plate", which makes the path to a label
  // "SpeedPlate/Speed". The plate is 20 wider and 12 taller than the text box, a margin of 10 at
  // each side and 6 above and below.
  GameObject* holder = engine::CreateUiObject(name + "Plate", parent->transform());
  engine::RectOf(holder)->SetAnchoredPosition(at);
  style::Backdrop(holder, {0, 0}, {360, style::LineBoxHeight(role) + 12.f});
  engine::Text* t = AddLabel(holder, name, {0, 0}, text);
  engine::RectOf(t->gameObject())->SetSizeDelta({340, style::LineBoxHeight(role)});
  style::Style(t, role);
  return t;
}

// The action is a template parameter, so a lambda taking InGameGUI& goes straight to AddButton
// together with the object it will run on. The button is returned so that callers can store it or
// set a caption.
template <class F>
GameObject* GuiButton(GameObject* parent, const std::string& name, Vector2 at, InGameGUI* gui, F act,
                      const std::string& icon = "", style::ButtonRole role = style::ButtonRole::Normal) {
  GameObject* b = AddButton(parent, name, at, gui, act);
  style::StyleButton(b, role, icon);
  return b;
}

// No action is passed to AddButton here: leaving the round is the work of the LoadLevelOnClick
// component on the same object, which needs only the name of the menu scene.
GameObject* MenuExit(GameObject* parent, Vector2 at) {
  GameObject* b = AddButton(parent, "Menu", at, nullptr);
  style::StyleButton(b, style::ButtonRole::Normal, "Menu");
  auto* exit = b->AddComponent<LoadLevelOnClick>();
  exit->levelName = ArenaScenes::kMenu;
  return b;
}

// The coins and crystals row of a result popup: coin label and crystal label side by side.
void RewardRow(GameObject* popup, engine::Ref<engine::Text>& coins, engine::Ref<engine::Text>& gold) {
  // The two references are fields of InGameGUI and are filled here. Each figure is 260 wide and
  // centred 150 from the middle, so the boxes span -280 to -20 and 20 to 280 and leave a gap of
  // 40. The captions hang on the popup itself, not on the row, so moving the row does not move
  // them.
  GameObject* row = engine::CreateUiObject("Rewards", popup->transform());
  engine::RectOf(row)->SetAnchoredPosition({0, 20});
  coins = AddLabel(row, "Coins", {-150, 0}, "0");
  engine::RectOf(coins->gameObject())->SetSizeDelta({260, style::LineBoxHeight(style::TextRole::Figure)});
  style::Style(coins.get(), style::TextRole::Figure);
  gold = AddLabel(row, "Crystals", {150, 0}, "0");
  engine::RectOf(gold->gameObject())->SetSizeDelta({260, style::LineBoxHeight(style::TextRole::Figure)});
  style::Style(gold.get(), style::TextRole::Figure);
  AddLabel(popup, "CoinsCaption", {-150, 90}, "coins");
  AddLabel(popup, "CrystalsCaption", {150, 90}, "crystals");
}

void BuildDriving(GameObject* canvas, InGameGUI* gui) {
  GameObject* controls = engine::CreateUiObject("Controls", canvas->transform());
  // Children are placed from the centre of a 1920x1080 area, so y = -440 lies 100 above the bottom
  // edge at -540.
  engine::RectOf(controls)->SetSizeDelta({1920, 1080});
  auto* buttons = controls->AddComponent<MobileButtons>();
  // The two steering pedals drive one axis with opposite signs, and brake and gas do the same on
  // the other. Swapping a sign reverses the control.
  buttons->leftButton = crashtests::Pedal(controls, "Left", {-760, -440}, "Horizontal", -1.f);
  style::StyleButton(buttons->leftButton->gameObject(), style::ButtonRole::Normal, "ArrowLeft");
  buttons->rightButton = crashtests::Pedal(controls, "Right", {-520, -440}, "Horizontal", 1.f);
  style::StyleButton(buttons->rightButton->gameObject(), style::ButtonRole::Normal, "ArrowRight");
  buttons->brakeButton = crashtests::Pedal(controls, "Brake", {520, -440}, "Vertical", -1.f);
  buttons->brakeButton->GetComponent<engine::Button>()->caption = "Brake";
  buttons->gasButton = crashtests::Pedal(controls, "Gas", {760, -440}, "Vertical", 1.f);
  buttons->gasButton->GetComponent<engine::Button>()->caption = "Gas";
  style::StyleButton(buttons->gasButton->gameObject(), style::ButtonRole::Primary);
  crashtests::NitroPedal(controls, buttons, {280, -440});
  // The InGameGUI gets the whole group, so switching this one object off hides the pedals, the
  // nitro and the second set of steering buttons together.
  gui->RCCbuttons = controls;
  // The second package's steering buttons, fed by its on-screen controls when such a car is driven.
  for (bool right : {false, true}) {
    // These stand in the same columns as the first pair, 120 higher. As children of Controls they
    // can show only while Controls is on as well.
    GameObject* b = AddButton(controls, right ? "SteerRight" : "SteerLeft", {right ? -520.f : -760.f, -320},
                              nullptr);
    style::StyleButton(b, style::ButtonRole::Normal, right ? "ArrowRight" : "ArrowLeft");
    auto* t = b->AddComponent<TarvButton>();
    // The flag tells the component its side and also picks the InGameGUI field that receives it,
    // so the two cannot disagree.
    t->isRight = right;
    (right ? gui->btnRight : gui->btnLeft) = t;
    b->SetActive(false);  // shown only for the second package's cars
  }
}

void BuildHud(GameObject* canvas, InGameGUI* gui) {
  GameObject* hud = engine::CreateUiObject("Hud", canvas->transform());
  engine::RectOf(hud)->SetSizeDelta({1920, 1080});
  // Everything built below hangs under this object, so hiding it takes the readouts, mode panels
  // and top buttons away at once.
  gui->hud = hud;
  gui->hudSpeed = PlatedLabel(hud, "Speed", {760, -300}, "0", style::TextRole::Figure);
  // Hit points: a filled bar, the percent and the icon of its stage.
  GameObject* hp = engine::CreateUiObject("Health", hud->transform());
  engine::RectOf(hp)->SetAnchoredPosition({-640, 470});
  style::Backdrop(hp, {0, 0}, {560, 80});
  GameObject* fill = engine::CreateUiObject("Fill", hp->transform());
  engine::RectOf(fill)->SetSizeDelta({300, 30});
  auto* img = fill->AddComponent<engine::Image>();
  // The bar is only a picture, so it must not catch taps.
  img->raycastTarget = false;
  // With a horizontal fill the bar can shorten along its width while its rect stays 300x30.
  img->type = engine::Image::Type::Filled;
  img->fillMethod = engine::Image::FillMethod::Horizontal;
  img->color = engine::Color{0.85f, 0.15f, 0.12f, 1.f};
  gui->hpFill = img;
  GameObject* icon = engine::CreateUiObject("Icon", hp->transform());
  engine::RectOf(icon)->SetAnchoredPosition({-220, 0});
  engine::RectOf(icon)->SetSizeDelta({60, 60});
  gui->hpIcon = icon->AddComponent<engine::Image>();
  gui->hpIcon->raycastTarget = false;
  // Order matters: the list is indexed by stage, and the last icon, index 3, is the one shown at
  // first beside the text "100".
  for (int i = 0; i < kHpStages; ++i) gui->hpIcons.push_back(engine::Sprite::Create("HpStage" + std::to_string(i)));
  gui->hpIcon->sprite = gui->hpIcons.back();
  gui->hpPercent = AddLabel(hp, "Percent", {220, 0}, "100");
  engine::RectOf(gui->hpPercent->gameObject())->SetSizeDelta({120, style::LineBoxHeight(style::TextRole::Body)});

  // Mode panels share places: derby and free ride at y = 470, challenge and race 70 lower. Two
  // panels of the same pair would cover each other if both were on. They have no backdrop because
  // the plated label inside brings one.
  GameObject* derby = Panel(hud, "DerbyPanel", {360, 80}, false, false);
  engine::RectOf(derby)->SetAnchoredPosition({0, 470});
  gui->popupDerby = derby;
  gui->txtDerby = PlatedLabel(derby, "Alive", {0, 0}, "");
  GameObject* free = Panel(hud, "FreeridePanel", {360, 80}, false, false);
  engine::RectOf(free)->SetAnchoredPosition({0, 470});
  gui->popupFreeride = free;
  gui->txtFreeride = PlatedLabel(free, "CoinsCount", {0, 0}, "0");
  GameObject* challenge = Panel(hud, "ChallengePanel", {360, 80}, false, false);
  engine::RectOf(challenge)->SetAnchoredPosition({0, 400});
  gui->popupChallenge = challenge;
  gui->txtChallenge = PlatedLabel(challenge, "Clock", {0, 0}, "");
  GameObject* race = Panel(hud, "FallcarsPanel", {360, 80}, false, false);
  engine::RectOf(race)->SetAnchoredPosition({0, 400});
  gui->popupFallcars = race;
  gui->txtFallcars = PlatedLabel(race, "Place", {0, 0}, "");

  GuiButton(hud, "Pause", {840, 470}, gui, [](InGameGUI& g) { g.Pause(); }, "Pause");
  GuiButton(hud, "Camera", {600, 470}, gui, [](InGameGUI& g) { g.ButtonCamera(); });
  // Of the three top buttons only this one is kept in a field, so InGameGUI can reach it later.
  gui->btnRe = GuiButton(hud, "Reset", {360, 470}, gui, [](InGameGUI& g) { g.ButtonRe(); }, "Restart");
}

// Takes the whole struct because it fills two places: the popup field of InGameGUI and the
// countdown pointer handed to the caller. The gui pointer in it must already be set.
void BuildCountdown(GameObject* canvas, ArenaHud& out) {
  GameObject* cd = engine::CreateUiObject("Countdown", canvas->transform());
  engine::RectOf(cd)->SetSizeDelta({400, 200});
  cd->SetActive(false);  // the HUD switches it on
  out.gui->popup321 = cd;
  Countdown* countdown = cd->AddComponent<Countdown>();
  countdown->needUnparentSelf = false;
  const char* digits[] = {"3", "2", "1", "GO"};
  // Runs parallel to digits: "3" goes to c3 and "GO" to go. Pointers to the fields let one loop
  // fill all four.
  engine::Ref<GameObject>* slots[] = {&countdown->c3, &countdown->c2, &countdown->c1, &countdown->go};
  for (int i = 0; i < 4; ++i) {
    engine::Text* t = PlatedLabel(cd, std::string("Digit") + digits[i], {0, 120}, digits[i], style::TextRole::Title);
    // The text's parent is the plate made by PlatedLabel. The countdown gets the plate, because
    // switching only the text would leave an empty dark box on screen. All four share one position
    // and start hidden.
    GameObject* plate = t->transform()->parent()->gameObject();
    plate->SetActive(false);
    *slots[i] = plate;
  }
  out.countdown = countdown;
}

// The arrow buttons do not touch the count label themselves; they call InGameGUI, which holds the
// label in botsCountTxt. The "3" is just the text it starts with.
void BuildBotsChooser(GameObject* canvas, InGameGUI* gui) {
  GameObject* p = Panel(canvas, "PopupBots", {900, 520}, false, true);
  gui->popupBots = p;
  style::Style(AddLabel(p, "Title", {0, 190}, "Computer cars"), style::TextRole::Title);
  gui->botsCountTxt = AddLabel(p, "Count", {0, 40}, "3");
  style::Style(gui->botsCountTxt.get(), style::TextRole::Figure);
  GuiButton(p, "Fewer", {-260, 40}, gui, [](InGameGUI& g) { g.BtnBotsLeft(); }, "ArrowLeft");
  GuiButton(p, "More", {260, 40}, gui, [](InGameGUI& g) { g.BtnBotsRight(); }, "ArrowRight");
  GuiButton(p, "Start", {0, -160}, gui, [](InGameGUI& g) { g.BtnBotsStart(); }, "Play", style::ButtonRole::Primary);
}

// Returns the repair-for-a-video button, which is not stored in InGameGUI. It travels through
// ArenaHud::repairVideo to the timed adverts set up in RoundFrame.
GameObject* BuildPause(GameObject* canvas, InGameGUI* gui) {
  GameObject* p = Panel(canvas, "PopupPause", {900, 600}, false, true);
  gui->popupPause = p;
  style::Style(AddLabel(p, "Title", {0, 220}, "Paused"), style::TextRole::Title);
  GuiButton(p, "Resume", {0, 80}, gui, [](InGameGUI& g) { g.UnPause(); }, "Play", style::ButtonRole::Primary);
  // The 300 is plain caption text, not read from a price, so it has to be edited by hand if the
  // price changes.
  GuiButton(p, "RepairCoins", {-170, -60}, gui, [](InGameGUI& g) { g.BtnRepairCoins(); })
      ->GetComponent<engine::Button>()
      ->caption = "Repair 300";
  GameObject* video = GuiButton(p, "RepairVideo", {170, -60}, gui, [](InGameGUI& g) { g.BtnRepairAds(); }, "Video");
  video->GetComponent<engine::Button>()->caption = "Repair";
  MenuExit(p, {0, -200});
  return video;
}

// A result popup: its title, the round time, the reward row and the x2 video button.
struct ResultParts {
  // Each pointer aims at a field of InGameGUI, which lets one builder fill either the win or the
  // lose set. Callers fill the struct by position, so keep the order time, coins, gold, x2.
  engine::Ref<engine::Text>* time;
  engine::Ref<engine::Text>* coins;
  engine::Ref<engine::Text>* gold;
  engine::Ref<GameObject>* x2;
};

GameObject* ResultPopup(GameObject* canvas, const std::string& name, const std::string& title, ResultParts parts,
                        Vector2 x2At, void (InGameCurrency::*x2)()) {
  GameObject* p = Panel(canvas, name, {1100, 760}, false, true);
  style::Style(AddLabel(p, "Title", {0, 300}, title), style::TextRole::Title);
  *parts.time = AddLabel(p, "Time", {0, 200}, "");
  RewardRow(p, *parts.coins, *parts.gold);
  // InGameCurrency is looked up at the moment of the tap, not while building, so the popup does
  // not depend on it existing yet; with no instance the tap does nothing. The member pointer
  // selects the win or the lose variant.
  GameObject* b = AddButton(p, "X2", x2At, [x2] {
    if (InGameCurrency* c = InGameCurrency::Instance.get()) (c->*x2)();
  });
  style::StyleButton(b, style::ButtonRole::Primary, "Video");
  b->GetComponent<engine::Button>()->caption = "x2";
  *parts.x2 = b;
  return p;
}

// The x2 button sits at x = 150 to make room for the CoinsX2 label at -200. The lose popup has no
// such label and centres its button.
void BuildWin(GameObject* canvas, InGameGUI* gui) {
  GameObject* p = ResultPopup(canvas, "PopupWin", "You win", {&gui->winTime, &gui->winCoins, &gui->winGold, &gui->btnX2},
                              {150, -110}, &InGameCurrency::AdsX2);
  gui->popupWin = p;
  gui->winCoinsGet = AddLabel(p, "CoinsGet", {0, -40}, "");
  // Starts hidden, unlike the CoinsX2 label below, which is on but has no text yet.
  gui->winCoinsGet->gameObject()->SetActive(false);
  gui->winCoinsX2 = AddLabel(p, "CoinsX2", {-200, -110}, "");
  // Restart, Menu and NextChallenge stand at x = -300, 0 and 300. The outer two are kept in fields
  // so that InGameGUI can switch them for the mode being played.
  gui->btnRestart = GuiButton(p, "Restart", {-300, -280}, gui, [](InGameGUI& g) { g.PressReplay(); }, "Restart");
  gui->btnNextC = GuiButton(p, "NextChallenge", {300, -280}, gui, [](InGameGUI& g) { g.PressNextChallenge(); },
                            "ArrowRight");
  MenuExit(p, {0, -280});
}

// Same layout as the win popup with fewer parts: its Restart button is not stored in a field, and
// there is no next-challenge button.
void BuildLose(GameObject* canvas, InGameGUI* gui) {
  GameObject* p = ResultPopup(canvas, "PopupLose", "Wrecked",
                              {&gui->loseTime, &gui->loseCoins, &gui->loseGold, &gui->btnX2lose}, {0, -110},
                              &InGameCurrency::AdsX2Lose);
  gui->popupLose = p;
  GuiButton(p, "Restart", {-200, -280}, gui, [](InGameGUI& g) { g.PressReplay(); }, "Restart");
  MenuExit(p, {200, -280});
}

}  // namespace

ArenaHud BuildArenaHud() {
  ArenaHud out;
  GameObject* canvas = crashtests::LevelCanvasRoot();
  out.canvas = canvas;
  // Bound first so every builder below fills its fields; its creation step runs once they are set.
  GameObject* holder = GameObject::Create("InGameGUI");
  holder->SetActive(false);
  out.gui = holder->AddComponent<InGameGUI>();
  InGameGUI* gui = out.gui;
  // Siblings created later are drawn over earlier ones, so the readouts and pedals come first, the
  // popups after them and the loading cover last. Changing the order changes what covers what.
  BuildHud(canvas, gui);
  BuildDriving(canvas, gui);
  BuildCountdown(canvas, out);
  BuildBotsChooser(canvas, gui);
  out.repairVideo = BuildPause(canvas, gui);
  BuildWin(canvas, gui);
  BuildLose(canvas, gui);
  GameObject* lock = Panel(canvas, "HudLock", {1920, 1080}, false, false);
  gui->hudLock = lock;
  GameObject* cover = Panel(canvas, "LoadingCover", {1920, 1080}, true, true);
  // It stands over the HUD until the round starts: taps meant for the buttons under it stop here.
  cover->AddComponent<engine::Image>()->color = engine::Color{0, 0, 0, 0};
  style::Style(AddLabel(cover, "Loading", {0, 0}, "Loading"), style::TextRole::Title);
  gui->loadingScreen = cover;
  // Must stay after the last field assignment: switching the object on runs its creation step,
  // which would otherwise meet unset fields.
  holder->SetActive(true);
  return out;
}

}  // namespace scenes::arena
