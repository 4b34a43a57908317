// The upgrade page over the car panel: the four upgrade rows and the chosen kind's window, and the wheel
// tab with the rims, the camber and suspension sliders and the install button.
#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/garage/crashgarage/CarStatsPanel.h"
#include "game/garage/crashgarage/GarageCarSelectPanel.h"
#include "game/garage/crashgarage/SubPanels.h"
#include "game/garage/crashgarage/UpgradePanel.h"
#include "game/garage/crashgarage/WheelsUpgrades.h"
#include "scenes/garage/GarageKit.h"
#include "scenes/style/CanvasStyle.h"

using crashgarage::UpgradeType;
using engine::GameObject;

namespace scenes::garage {

namespace {

// Builds the upgrade page with its two lists, the purchase window and the links that swap the page
// with the car panel. The build functions fill the fields of an UpgradePanel and a WheelsUpgrades,
// and taps call back into those two. A SubPanelView opens and closes the page, and its two events
// hide or restore the main page and strip and report the state on the garage's status channel.
// BuildUpgrades reads the shop window, car panel, main page, strip and status channel from ui as
// it runs, so those must be set before it.
struct Row {
  UpgradeType type;
  const char* name;
  float y;
  void (UpgradePanel::*show)();
};
// In the order the rows refresh: durability, engine, control, nitro.
const Row kRows[] = {{UpgradeType::durability, "Durability", 220, &UpgradePanel::ShowDurabilityUpgradeWindow},
                     {UpgradeType::engine, "Engine", 130, &UpgradePanel::ShowEngineUpgradeWindow},
                     {UpgradeType::control, "Control", 40, &UpgradePanel::ShowControlUpgradeWindow},
                     {UpgradeType::nitro, "Nitro", -50, &UpgradePanel::ShowNitroUpgradeWindow}};

struct RimsEntry {
  int id;
  float price;
};
constexpr RimsEntry kRims[] = {{0, 1500}, {1, 2500}, {2, 4000}};

void BuildRows(GameObject* list, UpgradePanel* up) {
  up->ChosenUpgradeBack = engine::Sprite::Create("UpgradeRowChosen");
  up->NormalUpgradeBack = engine::Sprite::Create("UpgradeRow");
  for (const Row& r : kRows) {
    GameObject* row = Button(list, r.name, {0, r.y}, r.name, nullptr, {620, 80});
    Label(row, "Name", {-150, 0}, r.name, 280);
    // The enum's value picks the slot, here and for the icons below, so the order of kRows affects
    // the screen and not which kind a slot belongs to.
    UpgradePanel::UpgradeInfo& info = up->infos[static_cast<int>(r.type)];
    info.BackImage = row->GetComponent<engine::Image>();
    GameObject* levelBack = Panel(row, "LevelBack", {180, 0}, {90, 60});
    info.UpgradeLevelBack = levelBack;
    info.UpgradeLevelText = Label(levelBack, "Level", {0, 0}, "0", 80);
    engine::Image* arrow = Icon(row, "Arrow", {260, 0}, {44, 44}, "ArrowUp", {0.1f, 0.75f, 0.3f, 1.f});
    info.UpgradeAvailableArrow = arrow->gameObject();
    engine::Text* check = Label(row, "Checkmark", {220, 0}, "max", 120);
    check->color = style::kStar;
    info.UpgradeCheckmark = check->gameObject();
    // The member pointer is copied so that one lambda serves every row: a tap on Engine calls
    // ShowEngineUpgradeWindow on the panel.
    auto show = r.show;
    row->GetComponent<engine::Button>()->onClick.AddListener(up, [up, show] { (up->*show)(); });
    // Sprite names are built from the row's name: Engine gives "UpgradeEngine" for the small icon
    // and "UpgradeEngineBig" for the big one. Renaming a row therefore changes the sprites it asks
    // for.
    up->smallIcons[static_cast<int>(r.type)] = engine::Sprite::Create(std::string("Upgrade") + r.name);
    up->bigIcons[static_cast<int>(r.type)] = engine::Sprite::Create(std::string("Upgrade") + r.name + "Big");
  }
}

void BuildWindow(GameObject* page, UpgradePanel* up) {
  // The window's top edge is at -85 on the page. The lowest row ends at -50, since the list's
  // offset of 40 puts its centre at -10, so all four rows stay clear of the window.
  GameObject* window = Panel(page, "UpgradeWindow", {0, -250}, {660, 330}, false);
  up->UpgradeWindow = window;
  up->UpgradeSmallIcon = Bar(window, "SmallIcon", {-280, 120}, {50, 50}, style::kButtonNormal, 1.f);
  up->UpgradeNameText = Label(window, "Name", {-80, 120}, "", 300);
  up->UpgradeLevelText = Label(window, "NextLevel", {200, 120}, "", 200);
  up->UpgradeBigIcon = Bar(window, "BigIcon", {-250, 20}, {110, 110}, style::kButtonNormal, 1.f);
  // Starts fully transparent with an alpha of 0, unlike the row arrows, which use the same green
  // at full alpha.
  up->BigArrow = Icon(window, "BigArrow", {-250, 150}, {60, 60}, "ArrowUp", {0.1f, 0.75f, 0.3f, 0.f});
  for (int i = 0; i < 10; ++i) {
    // Bars are 36 wide and 44 apart, so 8 units separate them; the tenth is centred at 276 and
    // ends at 294, inside the window's half width of 330.
    up->UpgradeLevelBars[i] = Bar(window, "Bar" + std::to_string(i), {-120 + 44.f * static_cast<float>(i), 30},
                                  {36, 50}, up->emptyColor, 1.f);
  }
  GameObject* buy = Button(window, "Buy", {60, -100}, "Buy", [up] { up->BuyUpgrade(); }, {420, 90}, true);
  up->UpgradeWindowButton = buy;
  up->UpgradeButtonLevelText = Label(buy, "ButtonLevel", {-80, 0}, "", 200);
  up->UpgradeCostText = Label(buy, "Cost", {100, 0}, "", 140);
  engine::Image* money = Icon(buy, "MoneyIcon", {185, 0}, {44, 44}, "Coin", style::kStar);
  up->UpgradeButtonIcon = money->gameObject();
  // Shares its place with the coin, so the two icons should not be shown together; the panel gets
  // each as its own object to switch.
  engine::Image* video = Icon(buy, "VideoIcon", {185, 0}, {44, 44}, "Video", style::kText);
  up->UpgradeButtonVideoIcon = video->gameObject();
}

// Builds a caption, a slider and a readout, and returns the slider so that BuildWheels can add the
// listener that changes the car. The percent flag chooses how the readout prints: the suspension
// range of 0.05 to 0.35 goes through ShowValueMultipliedBy100, while camber uses the plain value.
engine::Slider* WheelSlider(GameObject* parent, const std::string& name, float y, float lo, float hi,
                            const std::string& unit, bool percent) {
  Label(parent, name + "Caption", {-200, y}, name, 200);
  GameObject* g = engine::CreateUiObject(name, parent->transform());
  engine::RectOf(g)->SetAnchoredPosition({40, y});
  engine::RectOf(g)->SetSizeDelta({300, 30});
  g->AddComponent<engine::Image>()->color = {0.35f, 0.38f, 0.45f, 1.f};
  auto* slider = g->AddComponent<engine::Slider>();
  slider->SetMinValue(lo);
  slider->SetMaxValue(hi);
  engine::Text* value = Label(parent, name + "Value", {260, y}, "", 120);
  auto* show = value->gameObject()->AddComponent<SliderTextShow>();
  show->txt = value;
  show->add = unit;
  // Added after the limits, so a value moved by setting the range does not run this listener.
  slider->onValueChanged.AddListener(show, [show, percent](float v) {
    if (percent) show->ShowValueMultipliedBy100(v);
    else show->ShowValue(v);
  });
  return slider;
}

void BuildWheels(GameObject* page, UpgradePanel* up, GarageUi& ui) {
  GameObject* list = Panel(page, "WheelList", {0, 40}, {660, 560}, false);
  list->AddComponent<engine::ScrollRect>()->vertical = false;
  auto* wheels = list->AddComponent<WheelsUpgrades>();
  wheels->scrollRect = list->GetComponent<engine::ScrollRect>();
  // Copied once, at build time; a shop window stored in ui later would not reach this component.
  wheels->shopPanelConfig = ui.shopWindow;
  const auto chosen = engine::Sprite::Create("RimsChosen");
  const auto unchosen = engine::Sprite::Create("Rims");
  for (size_t i = 0; i < std::size(kRims); ++i) {
    const RimsEntry& e = kRims[i];
    // Ids count from 0 and captions from 1, so the entry with Id 0 is the object "Rims0" with the
    // caption "Rims 1". Entries are 210 apart and 190 wide.
    GameObject* entry = Button(list, "Rims" + std::to_string(e.id), {-210 + 210.f * static_cast<float>(i), 190},
                               "Rims " + std::to_string(e.id + 1), nullptr, {190, 110});
    auto* item = entry->AddComponent<WheelItem>();
    item->Id = e.id;
    item->ItemPrice = e.price;
    item->ChosenBack = chosen;
    item->UnchosenBack = unchosen;
    item->ItemBack = entry->GetComponent<engine::Image>();
    engine::Text* installed = Label(entry, "Installed", {0, -38}, "fitted", 180);
    installed->color = style::kStar;
    item->InstalledItemBack = installed->gameObject();
    item->ClosedItemBack = Panel(entry, "Closed", {0, 0}, {190, 110}, false);
    entry->GetComponent<engine::Button>()->onClick.AddListener(item, [item] { item->SelectItem(); });
    wheels->WheelItems.emplace_back(item);
  }
  wheels->CamberSlider = WheelSlider(list, "Camber", 60, 0.f, 10.f, " deg", false);
  wheels->SuspSlider = WheelSlider(list, "Suspension", -30, 0.05f, 0.35f, " cm", true);
  // The callback reads the slider back from the component, so CamberSlider has to be assigned
  // before this listener can run; the same holds for SuspSlider below.
  wheels->CamberSlider->onValueChanged.AddListener(wheels, [wheels](float) {
    wheels->SetCamberBySlider(wheels->CamberSlider.get());
  });
  wheels->SuspSlider->onValueChanged.AddListener(wheels, [wheels](float) {
    wheels->SetSuspensionDistancesBySlider(wheels->SuspSlider.get());
  });
  GameObject* price = Panel(list, "Price", {-150, -160}, {260, 80}, false);
  wheels->priceGameObject = price;
  wheels->PriceText = Label(price, "Text", {20, 0}, "", 200);
  Icon(price, "Coin", {-100, 0}, {44, 44}, "Coin", style::kStar);
  wheels->InstallButton =
      Button(list, "Install", {170, -160}, "Install", [wheels] { wheels->InstallUpgrade(); }, {280, 90}, true)
          ->GetComponent<engine::Button>();
  // This list has the same place and size as the upgrade list, so the two are alternatives, chosen
  // by the page's tabs.
  up->WheelUpgradesScrollbar = list;
}

}  // namespace

void BuildUpgrades(GarageUi& ui) {
  GameObject* page = Panel(GaragePageParent(ui), "UpgradePage", {560, 20}, {700, 820}, false);
  auto* up = page->AddComponent<UpgradePanel>();
  GameObject* list = Panel(page, "UpgradeList", {0, 40}, {660, 560});
  list->AddComponent<engine::ScrollRect>()->vertical = false;
  up->UpgradesScrollbar = list;
  BuildRows(list, up);
  BuildWindow(page, up);
  BuildWheels(page, up, ui);
  Button(page, "UpgradesTab", {-220, 370}, "Upgrades", [up] { up->ShowUpgradesList(); }, {240, 70});
  Button(page, "WheelsTab", {40, 370}, "Wheels", [up] { up->ShowWheelUpgrades(); }, {240, 70});

  // The page is a sub-panel in the car panel's place: open, it keeps the showroom still and no other car
  // is picked; hidden (by Back, or by each return to the garage window), the car panel and strip are back.
  GameObject* holder = GameObject::Create("UpgradePageView", GaragePageParent(ui)->transform());
  // Sits on the holder and not on the page it switches, so it stays active while the page is
  // hidden and can open it again.
  auto* view = holder->AddComponent<SubPanelView>();
  view->gameObjects.emplace_back(page);
  engine::Ref<engine::GameObject> mainRef = ui.mainPage, stripRef = ui.strip;
  // Receives the opposite of the page's state: false when the page opens, which hides the main
  // page and the strip, and true when it closes, which brings them back.
  view->pannelStatusCahngedInverse.Add(holder, [mainRef, stripRef](bool carPanelShown) {
    if (mainRef) mainRef->SetActive(carPanelShown);
    if (stripRef) stripRef->SetActive(carPanelShown);
  });
  auto status = ui.garageStatus;
  // Sends the page's state on the channel that the showroom camera's rotation controller was also
  // given. On closing, the stats are shown again after the event has gone out.
  view->pannelStatusCahnged.Add(holder, [status](bool pageOpen) {
    if (status) status->SendEventWithParams(pageOpen);
    if (!pageOpen) CarStatsPanel::Show();
  });
  engine::Ref<SubPanelView> viewRef = view;
  Button(page, "Back", {270, 370}, "Back", [viewRef] {
    if (viewRef) viewRef->HidePannel();
  }, {140, 70});
  // The car panel and its button are both optional; without them the page is still built, but
  // nothing here opens it.
  if (ui.carPanel) {
    ui.carPanel->upgradePannelView = view;
    if (ui.carPanel->upgradeButton) {
      ui.carPanel->upgradeButton->GetComponent<engine::Button>()->onClick.AddListener(view, [view] { view->OpenPannel(); });
    }
  }
  ui.upgrades = up;
  ui.upgradePage = page;
}

}  // namespace scenes::garage
