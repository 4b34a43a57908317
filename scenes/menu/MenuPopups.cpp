// The menu's popups and the pieces of its top bar: the loot box, the player's name and avatar, and the
// currency shop.
#include <iterator>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweener.h"
#include "game/garage/arenashop/LootBoxManager.h"
#include "game/garage/arenashop/NameEditor.h"
#include "game/garage/arenashop/ShopManager.h"
#include "game/profile/CurrencyManager.h"
#include "scenes/appflow/AppFlowKit.h"
#include "scenes/appflow/MenuKit.h"
#include "scenes/carmodels/CarModels.h"
#include "scenes/menu/MenuParts.h"
#include "scenes/menu/ShopCatalog.h"
#include "scenes/style/CanvasStyle.h"

using engine::GameObject;
using engine::Ref;
using scenes::appflow::MenuLabel;
using scenes::appflow::MenuPanel;

namespace scenes::menu {

namespace {
// The avatars are drawn from the sprite table's icons until the game has pictures of its own.
const char* const kAvatars[] = {"Star", "Garage", "Coin", "Play", "Video", "Menu"};
// Counted from the array, so a name added there also gets its button and the row stays centred.
constexpr int kAvatarCount = static_cast<int>(std::size(kAvatars));
// A step of 170 with buttons 140 wide leaves a gap of 30 between neighbours.
constexpr float kAvatarSize = 140.f, kAvatarStep = 170.f;

// Takes a Ref so that click handlers may outlive the popup: once it is destroyed the call does
// nothing.
void Show(const Ref<GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

// Ties the button and the popup to one LootBoxManager. The clicks only call TryOpen and
// CloseLootBox; the texts, car labels, fade and popup are handed over through the manager's
// fields, and nothing here shows the popup itself.
void BuildLootBox(GameObject* canvas, engine::Vector2 at) {
  GameObject* host = GameObject::Create("LootBoxManager");
  auto* box = host->AddComponent<LootBoxManager>();
  box->prices = LootboxPrices();
  box->firstCarIndex = kFirstLootboxCar;
  Ref<LootBoxManager> lb(box);

  GameObject* button = SizedButton(canvas, "LootBox", at, {420, 76}, "", [lb] {
    if (lb) lb->TryOpen();
  });
  engine::Destroy(button->transform()->Find("Text")->gameObject());
  box->priceText = PriceLine(button, "Loot box", 420);
  GameObject* left = engine::CreateUiObject("BoxCars", canvas->transform());
  // The button is 76 high and this row 44, so a centre 66 lower leaves a gap of 6 between them (66
  // - 38 - 22).
  engine::RectOf(left)->SetAnchoredPosition({at.x, at.y - 66});
  engine::RectOf(left)->SetSizeDelta({420, 44});
  box->availableText = PriceLine(left, "cars inside", 420, 26);
  // Shares its position with the "cars inside" row, so showing both at once would draw one over
  // the other.
  box->availableLock = MenuLabel(canvas, "BoxEmpty", {at.x, at.y - 66}, "every car won", 26)->gameObject();

  GameObject* popup = MenuPanel(canvas, "LootBoxOpen", {1920, 1080}, false);
  MenuLabel(popup, "Title", {0, 220}, "From the loot box", 48);
  const auto& specs = carmodels::Specs();
  // One label per car, added in the order of the specs, so cars[i] belongs to specs[i]. They all
  // lie on the same spot and start inactive; two switched on together would overlap.
  for (size_t i = 0; i < specs.size(); ++i) {
    GameObject* car = MenuLabel(popup, "Car" + std::to_string(i), {0, 40}, specs[i].id, 56)->gameObject();
    car->SetActive(false);
    box->cars.emplace_back(car);
  }
  GameObject* close = SizedButton(popup, "Close", {0, -200}, {300, 80}, "Great", [lb] {
    if (lb) lb->CloseLootBox();
  });
  style::StyleButton(close, style::ButtonRole::Primary);
  auto* fade = close->AddComponent<engine::TweenAlpha>();
  fade->from = 0.f;
  fade->to = 1.f;
  fade->duration = 0.5f;
  // The manager is given the tween rather than the button, a fade from transparent to opaque over
  // half a second.
  box->btnClose = fade;
  box->on.emplace_back(popup);
}

// One NameEditor links the top bar's name and picture with the popup that edits them. The profile
// button opens the popup, typing and avatar clicks go to the editor's side, and Save or Cancel
// settles the name before hiding it.
void BuildProfile(GameObject* canvas, engine::Vector2 at) {
  GameObject* host = GameObject::Create("NameEditor");
  auto* editor = host->AddComponent<NameEditor>();
  Ref<NameEditor> ed(editor);

  GameObject* popup = MenuPanel(canvas, "NamePopup", {1920, 1080}, false);
  Ref<GameObject> pop(popup);
  editor->myPopup = popup;
  GameObject* profile = SizedButton(canvas, "Profile", at, {440, 80}, "", [pop] { Show(pop, true); });
  // The button's own caption serves as the player's name. Moved to x 40 and 340 wide, it spans
  // -130 to 210, clear of the avatar, which ends at -148.
  engine::Text* name = profile->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>();
  engine::RectOf(name->gameObject())->SetAnchoredPosition({40, 0});
  engine::RectOf(name->gameObject())->SetSizeDelta({340, 80});
  editor->mainName = name;
  GameObject* ava = engine::CreateUiObject("Avatar", profile->transform());
  engine::RectOf(ava)->SetAnchoredPosition({-180, 0});
  engine::RectOf(ava)->SetSizeDelta({64, 64});
  auto* avaImg = ava->AddComponent<engine::Image>();
  // The picture lies over the profile button, so it takes no raycasts and leaves the tap to the
  // button.
  avaImg->raycastTarget = false;
  avaImg->color = style::kStar;
  editor->mainAva = avaImg;

  MenuLabel(popup, "Title", {0, 310}, "Your name and picture", 48);
  GameObject* fieldGo = MenuPanel(popup, "NameField", {640, 84}, true);
  engine::RectOf(fieldGo)->SetAnchoredPosition({0, 190});
  fieldGo->GetComponent<engine::Image>()->color = {0.18f, 0.2f, 0.25f, 1.f};
  engine::Text* fieldText = MenuLabel(fieldGo, "Text", {0, 0}, "", 36);
  auto* field = fieldGo->AddComponent<engine::InputField>();
  field->textComponent = fieldText;
  // EditName runs at each change of the text, not just on Save, which is why Cancel has to call
  // ResetName.
  field->onValueChanged.AddListener([ed](const std::string& typed) {
    if (ed) ed->EditName(typed);
  });
  editor->nameField = field;

  GameObject* avas = engine::CreateUiObject("Avatars", popup->transform());
  engine::RectOf(avas)->SetAnchoredPosition({0, 10});
  for (int k = 0; k < kAvatarCount; ++k) {
    // Centres the row whatever the count. With six avatars the middle index is 2.5, so x runs from
    // -425 to 425; an integer division would give 2 and push the row 85 to the right.
    const engine::Vector2 spot{(k - (kAvatarCount - 1) / 2.f) * kAvatarStep, 0};
    GameObject* b = SizedButton(avas, "Ava" + std::to_string(k), spot, {kAvatarSize, kAvatarSize}, "", nullptr);
    engine::Destroy(b->transform()->Find("Text")->gameObject());
    auto* flag = b->AddComponent<Flag>();
    flag->mySprite = b->GetComponent<engine::Image>();
    Ref<Flag> f(flag);
    // Added after the button is made because the handler needs the Flag, which is itself a
    // component of that button.
    b->GetComponent<engine::Button>()->onClick.AddListener([f] {
      if (f) f->OnClick();
    });
    // The three lists grow together, so index k means the same avatar in each. Big and small
    // pictures use the same icon.
    editor->avas.emplace_back(flag);
    editor->avasBig.push_back(style::Icon(kAvatars[k]));
    editor->avasSmall.push_back(style::Icon(kAvatars[k]));
  }
  GameObject* frame = engine::CreateUiObject("AvatarFrame", avas->transform());
  GameObject* mark = engine::CreateUiObject("Mark", frame->transform());
  // The bar hangs below the frame's centre: at -78 and 8 high it spans -74 to -82, just under the
  // edge of a 140 button at -70. The editor receives the frame, not the bar, so placing the frame
  // on a button's centre puts the bar beneath it.
  engine::RectOf(mark)->SetAnchoredPosition({0, -kAvatarSize / 2.f - 8.f});
  engine::RectOf(mark)->SetSizeDelta({kAvatarSize, 8});
  auto* markImg = mark->AddComponent<engine::Image>();
  markImg->color = style::kStar;
  markImg->raycastTarget = false;
  frame->SetActive(false);
  editor->shopAvaSelector = frame->transform();

  GameObject* save = SizedButton(popup, "Save", {200, -260}, {320, 80}, "Save", [ed, pop] {
    // The name is saved before the popup is hidden, and each step checks its own Ref, so the popup
    // still closes if the editor is gone.
    if (ed) ed->SavePlayerName();
    Show(pop, false);
  });
  style::StyleButton(save, style::ButtonRole::Primary);
  SizedButton(popup, "Close", {-200, -260}, {320, 80}, "Cancel", [ed, pop] {
    if (ed) ed->ResetName();
    Show(pop, false);
  });
}

// The popup is returned hidden for the caller to show, and Close only hides it again. The amounts
// in the captions are fixed text, not read from CurrencyManager, so a change to the rewards must
// be repeated here.
GameObject* BuildCurrencyShop(GameObject* canvas) {
  GameObject* host = GameObject::Create("CurrencyManager");
  auto* currency = host->AddComponent<CurrencyManager>();
  Ref<CurrencyManager> cm(currency);
  GameObject* popup = MenuPanel(canvas, "CurrencyShop", {1920, 1080}, false);
  Ref<GameObject> pop(popup);
  MenuLabel(popup, "Title", {0, 200}, "Shop", 48);
  appflow::AddAdsLabel(SizedButton(popup, "FreeCoins", {0, 60}, {700, 80}, "Watch a video: 50 coins", [cm] {
    if (cm) cm->AdsNoMoney();
  }));
  appflow::AddAdsLabel(SizedButton(popup, "FreeCrystals", {0, -50}, {700, 80}, "Watch a video: 1 gold", [cm] {
    if (cm) cm->AdsNoCrystals();
  }));
  SizedButton(popup, "Close", {0, -190}, {300, 80}, "Close", [pop] { Show(pop, false); });
  return popup;
}

}  // namespace scenes::menu
