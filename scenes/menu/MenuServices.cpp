// The arena menu's services: the local-notification controller the menu's daily reminder goes
// through, the review prompt's manager, and the "More" page with the messenger channel (a one-time
// shop-coin reward), the store page and the makers' other apps.
#include "scenes/menu/MenuServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/appflow/arenaloaders/MainManager.h"
#include "game/profile/InGameCurrency.h"
#include "game/services/AppsPanel.h"
#include "game/services/RateManager.h"
#include "game/services/TelegramButton.h"
#include "scenes/appflow/MenuKit.h"
#include "scenes/menu/MenuParts.h"
#include "scenes/services/NotificationObjects.h"

using engine::GameObject;
using scenes::appflow::MenuLabel;

namespace scenes::menu {

namespace {

constexpr const char* kAppEntry = "AppEntry";
constexpr engine::Vector2 kEntrySize{220, 220};
constexpr const char* kChannelRu = "https://t.me/crashgame_ru";
constexpr const char* kChannelOther = "https://t.me/crashgame";

// One app of the list: its icon is the button's picture.
void RegisterAppEntry() {
  if (engine::Resources::Exists(kAppEntry)) return;
  engine::Resources::RegisterPrefab(kAppEntry, [](GameObject& root) {
    engine::RectOf(&root)->SetSizeDelta(kEntrySize);
    root.AddComponent<engine::Image>()->sprite = engine::Sprite::Create("Gift", kEntrySize);
    auto* app = root.AddComponent<AppPrefabScript>();
    engine::Ref<AppPrefabScript> a(app);
    root.AddComponent<engine::Button>()->onClick.AddListener([a] {
      if (a) a->OpenStore();
    });
  });
}

template <class T, class F>
std::function<void()> Call(T* target, F f) {
  engine::Ref<T> r(target);
  return [r, f] {
    if (r) (r.get()->*f)();
  };
}

GameObject* BuildMorePage(GameObject* canvas, CurrencyHolder* wallet) {
  GameObject* page = Page(canvas, kMorePage, "More");

  // The channel: the button's caption is its main text, the reward line sits beside it.
  GameObject* channel = SizedButton(page, "Channel", {-250, 280}, {760, 96}, "", nullptr, 32);
  auto* tg = channel->AddComponent<TelegramButton>();
  engine::Text* reward = MenuLabel(page, "ChannelReward", {330, 280}, "", 34);
  engine::RectOf(reward->gameObject())->SetSizeDelta({360, 60});
  tg->ruURL = kChannelRu;
  tg->otherURL = kChannelOther;
  tg->mainText = channel->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>();
  tg->rewardText = reward;
  channel->GetComponent<engine::Button>()->onClick.AddListener(Call(tg, &TelegramButton::OnClick));
  // The reward is shop coins, paid to the menu's wallet; with the wallet gone nobody is paid.
  engine::Ref<CurrencyHolder> w(wallet);
  tg->giveRewardEvent.Add(wallet, [w](int value) {
    if (w) w->AddCurrency(value, false);
  });

  SizedButton(page, "StorePage", {600, 280}, {300, 96}, "Rate in store", [] {
    if (MainManager* m = MainManager::Instance.get()) m->RateAnyHow();
  });

  MenuLabel(page, "AppsTitle", {0, 160}, "Our other games", 40);
  GameObject* list = engine::CreateUiObject("Apps", page->transform());
  engine::RectOf(list)->SetAnchoredPosition({0, -60});
  engine::RectOf(list)->SetSizeDelta({1700, 260});
  auto* row = list->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 30;
  engine::Text* offline = MenuLabel(page, "NoInternet", {0, -300}, "No internet connection", 34);
  offline->gameObject()->SetActive(false);

  GameObject* free = SizedButton(page, "FreeApp", {0, -420}, {300, 90}, "Free app", nullptr);
  auto* fa = free->AddComponent<freeApp>();
  fa->img = free->GetComponent<engine::Image>();
  free->GetComponent<engine::Button>()->onClick.AddListener(Call(fa, &freeApp::OpenLink));

  RegisterAppEntry();
  // Switched on with the page: every opening downloads the list afresh.
  auto* apps = page->AddComponent<AppsPanel>();
  apps->appPrefab = engine::Resources::Load<engine::Prefab>(kAppEntry);
  apps->layoutParent = list->transform();
  apps->noInternetPanel = offline->gameObject();
  return page;
}

}  // namespace

void BuildMenuServices(GameObject* canvas, CurrencyHolder* wallet, engine::Vector2 at) {
  services::AddNotifications(false);
  // Asked early, so the prompt is ready when the player taps the rate button.
  RateManager::InitInstance();

  GameObject* more = BuildMorePage(canvas, wallet);
  SizedButton(canvas, "RateUs", {at.x - 160, at.y}, {300, 56}, "Rate us", [] {
    if (MainManager* m = MainManager::Instance.get()) m->TryRatePublic();
  }, 26);
  engine::Ref<GameObject> m(more);
  SizedButton(canvas, "More", {at.x + 160, at.y}, {300, 56}, "More", [m] {
    if (m) m->SetActive(true);
  }, 26);
}

}  // namespace scenes::menu
