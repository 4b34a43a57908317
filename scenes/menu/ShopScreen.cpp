// The garage shop on the menu: the car list on the left, the shown car in the middle with its skins,
// buy and select buttons below it, its stats on the right.
#include <string>

#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/garage/arenashop/CarItem.h"
#include "game/garage/arenashop/CarSelector.h"
#include "game/garage/arenashop/LockItemBuy.h"
#include "game/garage/arenashop/MenuWidgets.h"
#include "game/garage/arenashop/ShopManager.h"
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

// Three columns of tiles with a gap of 8 both ways (184 - 176 and 70 - 62).
constexpr int kColumns = 3;
constexpr float kTileW = 176.f, kTileH = 62.f, kTileStepX = 184.f, kTileStepY = 70.f;
// Height of the first row's centre inside the list panel. With 31 cars there are 11 rows, the last
// at 330 - 10 * 70 = -370, which still fits the panel's half height of 430.
constexpr float kListTop = 330.f;
constexpr float kBannerSpace = 80.f;  // what the banner's safe area gives back
const engine::Vector2 kListAt{-675.f, -70.f};
const engine::Vector2 kStatsAt{700.f, 250.f};
constexpr float kPriceWidth = 420.f;

// A price shown in a container switched on for its price type.
Ref<engine::Text> Container(GameObject* parent, const std::string& name, const std::string& caption, float width,
                            int fontSize, Ref<GameObject>* container) {
  // Makes the container and hands it back through the last parameter, while the return value is
  // the text that takes the figure. The owner keeps both: one to switch on, one to write. At font
  // size 28 the box is 44.8 high.
  GameObject* c = engine::CreateUiObject(name, parent->transform());
  engine::RectOf(c)->SetSizeDelta({width, fontSize * 1.6f});
  // Containers of one button lie on top of each other, so each starts off until its price type is
  // chosen.
  c->SetActive(false);
  *container = c;
  return PriceLine(c, caption, width, fontSize);
}

// A tile's price: an icon or a word, then the figure.
Ref<engine::Text> TilePrice(GameObject* lock, const std::string& name, const std::string& icon, const std::string& word,
                            Ref<GameObject>* container) {
  // The small counterpart of Container for list tiles, with the same contract: the container goes
  // out through the pointer, starts switched off, and the figure's text is returned.
  GameObject* c = engine::CreateUiObject(name, lock->transform());
  engine::RectOf(c)->SetSizeDelta({kTileW, 30});
  c->SetActive(false);
  *container = c;
  // A non-empty icon wins and the word is then ignored; callers pass an empty string for the one
  // they don't use.
  if (!icon.empty()) {
    GameObject* i = engine::CreateUiObject("Icon", c->transform());
    engine::RectOf(i)->SetAnchoredPosition({-50, 0});
    engine::RectOf(i)->SetSizeDelta({26, 26});
    auto* img = i->AddComponent<engine::Image>();
    img->sprite = style::Icon(icon);
    img->raycastTarget = false;
  } else {
    engine::Text* w = MenuLabel(c, "Word", {-45, 0}, word, 26);
    engine::RectOf(w->gameObject())->SetSizeDelta({80, 40});
  }
  engine::Text* figure = MenuLabel(c, "Price", {30, 0}, "", 26);
  engine::RectOf(figure->gameObject())->SetSizeDelta({100, 40});
  return figure;
}

// One car entry: its portrait and name, and the lock with the price containers under it.
CarItem* CarTile(GameObject* list, int i, const CarInfo& info, engine::Color paint) {
  // Places tiles row by row, with columns at -184, 0 and 184. Car 7 is column 1 of row 2, so it
  // stands at x = 0, y = 330 - 140 = 190.
  const engine::Vector2 at{(i % kColumns - 1) * kTileStepX, kListTop - (i / kColumns) * kTileStepY};
  // No handler yet: the press belongs to the CarItem, which is added to this same tile below.
  GameObject* tile = SizedButton(list, "Car" + std::to_string(i), at, {kTileW, kTileH}, info.descriptionName, nullptr, 26);
  GameObject* text = tile->transform()->Find("Text")->gameObject();
  // The name moves up and right to leave room for the portrait at its left and the price line
  // under it.
  engine::RectOf(text)->SetAnchoredPosition({14, 14});
  engine::RectOf(text)->SetSizeDelta({kTileW - 30, 40});
  auto* item = tile->AddComponent<CarItem>();
  item->label = text->GetComponent<engine::Text>();
  GameObject* portrait = engine::CreateUiObject("Portrait", tile->transform());
  engine::RectOf(portrait)->SetAnchoredPosition({-kTileW / 2 + 18, 14});
  engine::RectOf(portrait)->SetSizeDelta({26, 26});
  item->portrait = portrait->AddComponent<engine::Image>();
  item->portrait->raycastTarget = false;
  item->portrait->color = engine::Color::Lerp(paint, engine::Color::white(), 0.5f);  // a hint of the car's paint

  GameObject* lockGo = engine::CreateUiObject("Lock", tile->transform());
  engine::RectOf(lockGo)->SetAnchoredPosition({0, -14});
  engine::RectOf(lockGo)->SetSizeDelta({kTileW, 30});
  auto* lock = lockGo->AddComponent<LockItem>();
  // One container per kind of price, all in the same place on the tile. The lock keeps the
  // figure's text for the kinds whose amount differs from car to car.
  lock->priceCoinsTxt = TilePrice(lockGo, "Coins", "Coin", "", &lock->coinsContainer);
  lock->priceAdsTxt = TilePrice(lockGo, "Ads", "Video", "", &lock->adsContainer);
  lock->priceKillTxt = TilePrice(lockGo, "Kills", "", "kills", &lock->killContainer);
  lock->priceGoldTxt = TilePrice(lockGo, "Gold", "", "gold", &lock->goldContainer);
  // These two have no amount, so their second word is written once here ("rate us", "loot box")
  // and the text is not kept.
  TilePrice(lockGo, "Rate", "", "rate", &lock->rateContainer)->SetText("us");
  TilePrice(lockGo, "Loot", "", "loot", &lock->lootContainer)->SetText("box");
  item->myLockItem = lock;
  Ref<CarItem> self(item);
  tile->GetComponent<engine::Button>()->onClick.AddListener([self] {
    if (self) self->PublicOnClick();
  });
  return item;
}

// A stat row is a caption and a bar made of two images of equal size, a dark one behind and a
// coloured one as its child in front. The returned Spec holds the caption and the coloured image.
Ref<Spec> StatRow(GameObject* panel, const std::string& name, float y) {
  GameObject* row = engine::CreateUiObject(name, panel->transform());
  engine::RectOf(row)->SetAnchoredPosition({0, y});
  auto* spec = row->AddComponent<Spec>();
  spec->specName = MenuLabel(row, "Name", {-130, 0}, name, 28);
  engine::RectOf(spec->specName->gameObject())->SetSizeDelta({220, 46});
  GameObject* back = engine::CreateUiObject("Bar", row->transform());
  engine::RectOf(back)->SetAnchoredPosition({110, 0});
  engine::RectOf(back)->SetSizeDelta({220, 22});
  auto* backImg = back->AddComponent<engine::Image>();
  backImg->color = {0.3f, 0.32f, 0.36f, 1.f};
  backImg->raycastTarget = false;
  GameObject* fill = engine::CreateUiObject("Fill", back->transform());
  engine::RectOf(fill)->SetSizeDelta({220, 22});
  auto* img = fill->AddComponent<engine::Image>();
  img->sprite = engine::Sprite::Create("Bar");
  // Filled horizontally, the image shows only a part of its width, so the bar's length can change
  // without resizing the object.
  img->type = engine::Image::Type::Filled;
  img->fillMethod = engine::Image::FillMethod::Horizontal;
  img->color = {0.95f, 0.62f, 0.12f, 1.f};
  img->raycastTarget = false;
  spec->fill = img;
  return spec;
}

}  // namespace

// Creates the shop object and the whole garage screen, wiring each widget into a field of
// ShopManager as it is made. The infos must be set before the tile loop, which makes one tile per
// record. The shop is returned so that the menu can attach its own shop button.
ShopManager* BuildShop(GameObject* canvas, engine::Transform* stand) {
  GameObject* host = GameObject::Create("ShopManager");
  auto* catalog = host->AddComponent<CarsCatalog>();
  // Prefabs are loaded in the order of the specs table, so a record's shopIndex also finds its car
  // here.
  for (const auto& spec : carmodels::Specs()) catalog->playerPrefabs.push_back(engine::Resources::Load<engine::Prefab>(spec.id));
  auto* shop = host->AddComponent<ShopManager>();
  // Button handlers keep this Ref and test it before each call, instead of holding the bare
  // pointer.
  Ref<ShopManager> s(shop);
  shop->infos = ShopCarInfos();
  shop->garageCarRoot = stand;

  GameObject* gui = engine::CreateUiObject("Garage", canvas->transform());
  engine::RectOf(gui)->SetSizeDelta({1920, 1080});
  shop->garageGui = gui;

  GameObject* list = MenuPanel(gui, "Cars", {520, 860}, true);
  engine::RectOf(list)->SetAnchoredPosition(kListAt);
  MenuLabel(list, "Title", {-90, 395}, "Cars", 36);
  shop->available = MenuLabel(list, "Available", {110, 395}, "", 32);
  engine::RectOf(shop->available->gameObject())->SetSizeDelta({220, 52});
  for (size_t i = 0; i < shop->infos.size(); ++i) {
    // Records, tiles and specs share one index. The records are never more than the specs, so
    // reading the paint by the same index stays in range.
    shop->cars.emplace_back(CarTile(list, static_cast<int>(i), *shop->infos[i], carmodels::Specs()[i].paint));
  }
  // Created after the tiles so that its mark is drawn over them.
  GameObject* selector = engine::CreateUiObject("Selector", list->transform());
  GameObject* mark = engine::CreateUiObject("Mark", selector->transform());
  // Just under a tile when the selector stands on the tile's centre: -31 - 3 = -34, with the 6
  // high mark touching the tile's lower edge.
  engine::RectOf(mark)->SetAnchoredPosition({0, -kTileH / 2.f - 3.f});
  engine::RectOf(mark)->SetSizeDelta({kTileW, 6});
  auto* markImg = mark->AddComponent<engine::Image>();
  markImg->color = style::kStar;
  markImg->raycastTarget = false;
  shop->carSelector = selector->transform();

  shop->garageName = MenuLabel(gui, "CarName", {0, 390}, "", 52);
  ArrowButton(gui, "GarageLeft", {-310, 80}, "ArrowLeft", [s] {
    if (s) s->GarageLeft();
  });
  ArrowButton(gui, "GarageRight", {310, 80}, "ArrowRight", [s] {
    if (s) s->GarageRight();
  });

  // The stand's colours.
  if (auto* colours = stand->parent() ? stand->parent()->gameObject()->GetComponent<CarSelector>() : nullptr) {
    // The colour arrows and their caption are made only when the stand's parent carries a
    // CarSelector; a stand without a parent or without that component simply gets none.
    Ref<CarSelector> c(colours);
    ArrowButton(gui, "StandLeft", {-200, 290}, "ArrowLeft", [c] {
      if (c) c->BtnLeft();
    })->transform()->SetLocalScale({0.7f, 0.7f, 1.f});
    ArrowButton(gui, "StandRight", {200, 290}, "ArrowRight", [c] {
      if (c) c->BtnRight();
    })->transform()->SetLocalScale({0.7f, 0.7f, 1.f});
    MenuLabel(gui, "StandColour", {0, 290}, "Stand colour", 28);
  }

  GameObject* stats = MenuPanel(gui, "Stats", {520, 330}, true);
  engine::RectOf(stats)->SetAnchoredPosition(kStatsAt);
  shop->carName = MenuLabel(stats, "Name", {0, 120}, "", 40);
  engine::RectOf(shop->carName->gameObject())->SetSizeDelta({500, 64});
  float y = 50.f;
  for (const char* row : {"Engine", "Nitro", "Control", "Durability"}) {
    // Rows are pushed in the order of CarInfo's stats, so changing the order of the names means
    // changing it in the catalog too. They stand at y 50, -5, -60 and -115.
    shop->specs.push_back(StatRow(stats, row, y));
    y -= 55.f;
  }

  // Skins of an open car: browse, and the price of a locked one.
  GameObject* skins = engine::CreateUiObject("Skins", gui->transform());
  engine::RectOf(skins)->SetAnchoredPosition({0, -230});
  // The arrows and the skin's name hang under this one object, so the shop can show or hide them
  // together. The owned label and the buy buttons are children of the garage screen instead and
  // are switched separately.
  shop->skinGroup = skins;
  ArrowButton(skins, "SkinDown", {-250, 0}, "ArrowLeft", [s] {
    if (s) s->SkinDown();
  });
  ArrowButton(skins, "SkinUp", {250, 0}, "ArrowRight", [s] {
    if (s) s->SkinUp();
  });
  shop->skinName = MenuLabel(skins, "SkinName", {0, 0}, "", 36);
  engine::RectOf(shop->skinName->gameObject())->SetSizeDelta({360, 60});
  // Shares its place at y -320 with the four skin buttons and the car's buy button, so no two of
  // them should be active at once.
  shop->skinOverfolder = MenuLabel(gui, "SkinOwned", {0, -320}, "Skin owned", 30)->gameObject();
  // Makes one skin buy button, switched off, and returns the text for its figure. `buy` is the
  // ShopManager method a press calls; null makes a button that only informs. The press handler
  // copies the Ref and the method pointer, because it outlives this local lambda.
  auto skinButton = [&](const char* name, const char* caption, void (ShopManager::*buy)(), Ref<GameObject>* button) {
    GameObject* b = SizedButton(gui, name, {0, -320}, {kPriceWidth, 76}, "", [s, buy] {
      if (s && buy) (s.get()->*buy)();
    });
    // The button's own empty text goes, since PriceLine puts a caption and a figure in its place.
    engine::Destroy(b->transform()->Find("Text")->gameObject());
    b->SetActive(false);
    *button = b;
    return PriceLine(b, caption, kPriceWidth);
  };
  shop->txtSkinSilver = skinButton("SkinSilver", "Buy: coins", &ShopManager::BtnSkinBuySilver, &shop->btnSkinSilver);
  shop->txtSkinGold = skinButton("SkinGold", "Buy: gold", &ShopManager::BtnSkinBuyGold, &shop->btnSkinGold);
  // Kills are not spent, so there is no method to call and a press does nothing.
  shop->txtSkinKills = skinButton("SkinKills", "Kills needed", nullptr, &shop->btnSkinKills);
  // The figure is fixed, matching the single video that the catalog asks for a skin with a video
  // lock. A different number there needs a change here.
  skinButton("SkinAds", "Watch a video", &ShopManager::BtnSkinBuyAds, &shop->btnSkinAds)->SetText("x1");

  // The shown car: its one buy button while locked, select while open.
  GameObject* buyGo = SizedButton(gui, "Buy", {0, -320}, {kPriceWidth, 76}, "", nullptr);
  engine::Destroy(buyGo->transform()->Find("Text")->gameObject());
  // One button serves every price type: LockItemBuy holds the containers below, and its OnClick
  // receives the press whichever of them is showing.
  auto* buy = buyGo->AddComponent<LockItemBuy>();
  buy->priceCoinsTxt = Container(buyGo, "Coins", "Buy: coins", kPriceWidth, 28, &buy->coinsContainer);
  buy->priceAdsTxt = Container(buyGo, "Ads", "Watch videos", kPriceWidth, 28, &buy->adsContainer);
  buy->priceKill = Container(buyGo, "Kills", "Kills needed", kPriceWidth, 28, &buy->killContainer);
  buy->priceGold = Container(buyGo, "Gold", "Buy: gold", kPriceWidth, 28, &buy->goldContainer);
  Ref<GameObject> rate;
  // Rating has no amount, so its figure is fixed here and only the container is kept.
  Container(buyGo, "Rate", "Rate us", kPriceWidth, 28, &rate)->SetText("free");
  buy->rateContainer = rate;
  Ref<LockItemBuy> b(buy);
  buyGo->GetComponent<engine::Button>()->onClick.AddListener([b] {
    if (b) b->OnClick();
  });
  shop->btnBuy = buy;
  // Laid out clear of a bottom banner; with none shown it moves down into that space, where the
  // "Locked" label stands.
  shop->btnSelect = SizedButton(gui, "Select", {0, -420 + kBannerSpace}, {300, 76}, "Drive it", [s] {
    if (s) s->GaragePlay();
  });
  style::StyleButton(shop->btnSelect.get(), style::ButtonRole::Primary);
  scenes::appflow::AddBannerSafeArea(shop->btnSelect.get());
  // On tall phone screens the buttons under the car sit a little higher.
  for (GameObject* low : {buyGo, shop->btnSelect.get()}) low->AddComponent<IOS_Fix_Up>();
  // The counterpart of the select button for a car that can't be driven; the shop holds both as
  // separate objects to switch between.
  shop->btnSelectOff = MenuLabel(gui, "Locked", {0, -420}, "Locked", 32)->gameObject();
  return shop;
}

}  // namespace scenes::menu
