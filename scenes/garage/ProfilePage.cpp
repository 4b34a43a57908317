// The player's name and home: a small view in the top bar that opens the profile window.
#include <string>

#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "game/garage/crashgarage/MenuWidgets.h"
#include "game/garage/crashgarage/PlayerProfile.h"
#include "game/profile/oddscripts/GameConstants.h"
#include "scenes/garage/GarageKit.h"
#include "scenes/style/CanvasStyle.h"

using engine::GameObject;

namespace scenes::garage {

namespace {

// Builds the player's button in the top bar and the profile window behind it, with one table of
// homes feeding both the flags and the choice buttons. The button carries a PlayerInfoView and the
// window a PlayerProfilePanel; an edit goes to the panel first and then refreshes the view, so the
// button can follow what was just changed. The callbacks hold engine::Ref handles and test them
// before use.
struct Home {
  std::string_view id;
  const char* name;  // object and caption
  // The panel field that receives this home's back image; a member pointer lets one loop fill
  // eight separate fields.
  engine::Ref<engine::Image> PlayerProfilePanel::*back;
};
const Home kHomes[] = {
    {GameConstants::HomeUsa, "USA", &PlayerProfilePanel::UsaButtonBack},
    {GameConstants::HomeRus, "Russia", &PlayerProfilePanel::RusButtonBack},
    {GameConstants::HomeTr, "Turkey", &PlayerProfilePanel::TrButtonBack},
    {GameConstants::HomeBr, "Brazil", &PlayerProfilePanel::BrButtonBack},
    {GameConstants::HomeCn, "China", &PlayerProfilePanel::CnButtonBack},
    {GameConstants::HomeFr, "France", &PlayerProfilePanel::FrButtonBack},
    {GameConstants::HomeGe, "Germany", &PlayerProfilePanel::GeButtonBack},
    {GameConstants::HomeSp, "Spain", &PlayerProfilePanel::SpButtonBack},
};

std::string FlagSprite(std::string_view home) { return "Flag_" + std::string(home); }

}  // namespace

void BuildProfile(GarageUi& ui) {
  // Falls back to the canvas while ui.topBar is null, so the top bar must be built first for the
  // button to sit in it.
  GameObject* parent = ui.topBar ? ui.topBar : ui.canvas;
  // The view: the player's flag and name, a tap opens the window.
  GameObject* info = Button(parent, "Profile", {-100, 0}, "", nullptr, {360, 80});
  auto* view = info->AddComponent<PlayerInfoView>();
  view->flagImage = Icon(info, "Flag", {-140, 0}, {60, 40}, "Menu", style::kText);
  view->playerNameText = Label(info, "Name", {40, 0}, "", 260);
  for (const Home& h : kHomes) {
    view->countiesData.countryFlagsList.push_back({std::string(h.id), engine::Sprite::Create(FlagSprite(h.id))});
  }
  view->UpdateView();

  GameObject* window = OverlayWindow(ui, "ProfileWindow");
  GameObject* box = Panel(window, "Window", {0, 0}, {1300, 640});
  auto* panel = box->AddComponent<PlayerProfilePanel>();
  Label(box, "Title", {0, 260}, "Profile", 500);
  engine::Ref<PlayerProfilePanel> p = panel;
  engine::Ref<PlayerInfoView> v = view;
  engine::Ref<GameObject> w = window;
  Button(box, "Close", {540, 260}, "Close", [w, v] {
    if (w) w->SetActive(false);
    if (v) v->UpdateView();
  }, {180, 70});

  Label(box, "NameCaption", {-420, 150}, "your name", 240);
  GameObject* field = engine::CreateUiObject("PlayerName", box->transform());
  engine::RectOf(field)->SetAnchoredPosition({100, 150});
  engine::RectOf(field)->SetSizeDelta({600, 70});
  field->AddComponent<engine::Image>()->color = {0.12f, 0.14f, 0.2f, 1.f};
  auto* input = field->AddComponent<engine::InputField>();
  engine::Text* shown = Label(field, "Text", {0, 0}, "", 580);
  input->textComponent = shown;
  // The edited text is ignored here: SavePlayerName takes no argument, and the panel is given the
  // input field itself just below.
  input->onEndEdit.AddListener(panel, [p, v](const std::string&) {
    if (p) p->SavePlayerName();
    if (v) v->UpdateView();
  });
  panel->PlayerNameInputField = input;

  engine::Text* owned = Label(box, "OwnedCars", {420, 50}, "", 240);
  Label(box, "OwnedCaption", {240, 50}, "cars", 120);
  owned->gameObject()->AddComponent<OwnedCarView>()->text = owned;
  Label(box, "HomeCaption", {-100, 50}, "your home", 400);
  for (size_t i = 0; i < std::size(kHomes); ++i) {
    const Home& h = kHomes[i];
    // Four columns 300 apart in two rows: France, at index 5, lands in column 1 at x -150, y -180.
    // A ninth home would land on the place of the fifth.
    const float x = -450.f + 300.f * static_cast<float>(i % 4);
    const float y = i < 4 ? -50.f : -180.f;
    // The 240 by 80 button below shares this centre, which leaves a rim of 15 units at the sides
    // and 10 above and below.
    GameObject* back = Panel(box, std::string(h.name) + "Back", {x, y}, {270, 100});
    back->GetComponent<engine::Image>()->color = style::kStar;
    panel->*(h.back) = back->GetComponent<engine::Image>();
    // The callback outlives this loop, so it keeps its own string made from the table's view.
    const std::string id(h.id);
    Button(box, h.name, {x, y}, h.name, [p, v, id] {
      if (p) p->SelectPlayerHome(id);
      if (v) v->UpdateView();
    }, {240, 80});
  }
  window->SetActive(false);
  // The button was made with no action because the window did not exist yet.
  info->GetComponent<engine::Button>()->onClick.AddListener([w] {
    if (w) w->SetActive(true);
  });
}

}  // namespace scenes::garage
