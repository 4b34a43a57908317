// The arena menu "1_Select": the garage shop with the shown car turning on its stand, the top bar with
// the player, the shop currencies and the settings, the loot box, and the buttons that start each mode.
#include "scenes/menu/MenuScenes.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/appflow/popups/StrategyOpenPopup.h"
#include "game/appflow/arenaloaders/MainManager.h"
#include "game/appflow/arenaloaders/SceneNames.h"
#include "game/appflow/arenaloaders/TervoSceneLoader.h"
#include "game/garage/arenashop/CurrencyText.h"
#include "game/garage/arenashop/MenuWidgets.h"
#include "game/garage/arenashop/ShopManager.h"
#include "game/profile/InGameCurrency.h"
#include "engine/ui/UITweener.h"
#include "scenes/appflow/AppFlowKit.h"
#include "scenes/appflow/AppFlowScenes.h"
#include "scenes/appflow/MenuKit.h"
#include "scenes/menu/MenuParts.h"
#include "scenes/menu/MenuServices.h"

using engine::GameObject;
using scenes::appflow::MenuCanvas;
using scenes::appflow::MenuLabel;

namespace scenes::menu {

namespace {

constexpr float kTopBarY = 490.f;
constexpr std::string_view kPages[] = {"Locations", "Challenges", "LootBoxOpen",  "CurrencyShop",
                                       "NamePopup", "Settings",   "LoadingPanel", kMorePage};
constexpr float kModesX = 700.f, kModesY = 30.f, kModesStep = 88.f;
constexpr engine::Vector2 kServicesAt{0.f, -505.f};
constexpr float kBounce = 0.15f;

// A title and an amount side by side; the amount is what the holder writes.
ICurrencyLabel* Amount(GameObject* canvas, const char* name, const char* title, float x) {
  MenuLabel(canvas, std::string(name) + "Title", {x - 70, kTopBarY}, title, 30);
  engine::Text* value = MenuLabel(canvas, name, {x + 70, kTopBarY}, "0", 34);
  engine::RectOf(value->gameObject())->SetSizeDelta({200, 56});
  return value->gameObject()->AddComponent<CurrencyText>();
}

void BuildMenu(engine::Scene&) {
  // Before the shop: its start asks the pacer for the entry's interstitial.
  scenes::appflow::AddAdvertGates();
  GameObject::Create("MainManager")->AddComponent<MainManager>();
  auto* loader = GameObject::Create("SceneLoader")->AddComponent<Tervo::SceneLoader>();
  engine::Transform* stand = BuildGarageCorner();

  GameObject* canvas = MenuCanvas("Canvas");
  ShopManager* shop = BuildShop(canvas, stand);

  auto* wallet = GameObject::Create("Wallet")->AddComponent<RewardedVideoController>();
  wallet->currencyLabels.push_back(Amount(canvas, "Coins", "Coins", -240));
  wallet->crystalsLabel = Amount(canvas, "Crystals", "Gold", 110);
  GameObject* currencyShop = BuildCurrencyShop(canvas);
  GameObject* shopButton = SizedButton(canvas, "Shop", {390, kTopBarY}, {200, 76}, "+ Shop", nullptr);
  // A press bounce; the popup opens once it has played, with touches locked meanwhile.
  auto* bounce = shopButton->AddComponent<engine::TweenScale>();
  bounce->from = {0.9f, 0.9f, 1.f};
  bounce->duration = kBounce;
  bounce->SetEnabled(false);
  auto* opener = shopButton->AddComponent<StrategyOpenPopup>();
  opener->toOpen = currencyShop;
  engine::Ref<StrategyOpenPopup> open(opener);
  shopButton->GetComponent<engine::Button>()->onClick.AddListener([open] {
    if (open) open->OnClick();
  });
  shop->btnShop = opener;
  BuildProfile(canvas, {-720, kTopBarY});

  BuildModes(canvas, loader, {kModesX, kModesY}, kModesStep);
  BuildLootBox(canvas, {kModesX, kModesY - 5 * kModesStep});
  BuildMenuServices(canvas, wallet, kServicesAt);

  GameObject* settings = scenes::appflow::AddSettingsPanel(canvas);
  engine::Ref<GameObject> s(settings);
  SizedButton(canvas, "OpenSettings", {770, kTopBarY}, {260, 76}, "Settings", [s] {
    if (s) s->SetActive(true);
  });
  // Pages and popups draw over the shop and hide it while they are open.
  auto* cover = canvas->AddComponent<MenuCover>();
  std::vector<engine::Transform*> children(canvas->transform()->children());
  for (engine::Transform* child : children) {
    const bool page = std::find(std::begin(kPages), std::end(kPages), child->gameObject()->name()) != std::end(kPages);
    if (page) {
      child->SetAsLastSibling();
      child->gameObject()->AddComponent<CoversMenu>()->cover = cover;
    } else {
      cover->groups.emplace_back(child->gameObject()->AddComponent<engine::CanvasGroup>());
    }
  }
  scenes::appflow::AddCanvasLocker(canvas);  // over everything
}

}  // namespace

void Register() { engine::SceneManager::Register(ArenaScenes::kMenu, BuildMenu); }

}  // namespace scenes::menu
