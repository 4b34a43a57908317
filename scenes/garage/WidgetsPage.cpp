// The garage's small widgets: the shop button beside the money (opened only online, its plus hidden while
// a page covers the showroom); in the settings window the rate-us button (shown once the player first got
// into a car, until rated) and the featured app of the studio.
#include <string>

#include "engine/ui/RectTransform.h"
#include "game/garage/crashgarage/MenuWidgets.h"
#include "scenes/garage/GarageKit.h"
#include "scenes/style/CanvasStyle.h"

using engine::GameObject;

namespace scenes::garage {

namespace {

void ShopButton(GarageUi& ui) {
  GameObject* parent = ui.topBar ? ui.topBar : ui.canvas;
  GameObject* shop = Button(parent, "Shop", {885, 0}, "Shop", nullptr, {140, 70}, true);
  auto* open = shop->AddComponent<InernetWindowButton>();
  open->windowConfig = ui.shopWindow;
  open->needCloseActiveWindow = true;
  auto* looks = shop->AddComponent<ShopButtonView>();
  looks->shopButtonImage = shop->GetComponent<engine::Image>();
  looks->plusGameObject = Icon(shop, "Plus", {-58, 24}, {22, 22}, "ArrowUp", style::kStar)->gameObject();
  looks->plugGameObject = Icon(shop, "Busy", {-58, 24}, {22, 22}, "Lock", style::kText)->gameObject();
  looks->SetPlusVisibleStatus(true);
  // While a page keeps the showroom still, the shop waits.
  if (ui.garageStatus) {
    engine::Ref<ShopButtonView> ref = looks;
    ui.garageStatus->onSendEvent.Add(looks, [ref](bool pageOpen) {
      if (!ref) return;
      ref->SetPlusVisibleStatus(!pageOpen);
      ref->SetImageRaycast(!pageOpen);
    });
  }
  shop->AddComponent<ButtonPlaySoundOnClick>()->soundName = "Click";
}

void RateUsButton(GarageUi& ui) {
  // In the settings window, beside the store page.
  GameObject* rate = Button(ui.settingsWindow ? ui.settingsWindow : ui.canvas, "RateUs", {420, -270}, "Rate us", nullptr,
                            {280, 70});
  rate->AddComponent<menuRateUsCheck>();
  rate->AddComponent<rateUsCheck>();
  auto* action = rate->AddComponent<rateUsButton>();
  rate->GetComponent<engine::Button>()->onClick.AddListener(action, [action] { action->RateUs(); });
  rate->AddComponent<ButtonPlaySoundOnClick>()->soundName = "Click";
}

void FeaturedApp(GarageUi& ui) {
  GameObject* panel = Panel(ui.settingsWindow ? ui.settingsWindow : ui.canvas, "FeaturedApp", {-470, -250}, {300, 110});
  auto* feature = panel->AddComponent<FeatureAppPanel>();
  GameObject* content = engine::CreateUiObject("Content", panel->transform());
  engine::RectOf(content)->SetSizeDelta({300, 110});
  feature->img = Icon(content, "Picture", {-100, 0}, {70, 70}, "Play", style::kText);
  Label(content, "Title", {40, 28}, "new from us", 200);
  engine::Ref<FeatureAppPanel> ref = feature;
  Button(content, "Open", {40, -25}, "Open", [ref] {
    if (ref) ref->OpenLink();
  }, {180, 50}, true);
  content->SetActive(false);
  feature->content = content;
}

}  // namespace

void BuildMenuWidgets(GarageUi& ui) {
  ShopButton(ui);
  RateUsButton(ui);
  FeaturedApp(ui);
}

}  // namespace scenes::garage
