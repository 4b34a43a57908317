// The daily-reward calendar: its popup (a prefab the calendar package creates, so the boot's calendar
// reaches the garage too) with a strip of 14 days, and the garage button that opens it on demand.
#include <iterator>
#include <string>
#include <tuple>

#include "engine/core/Resources.h"
#include "engine/services/DailyRewardCalendar.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/garage/crashgarage/DailyReward.h"
#include "game/garage/crashgarage/MenuWidgets.h"
#include "scenes/garage/GarageKit.h"
#include "scenes/style/CanvasStyle.h"

using engine::GameObject;

namespace scenes::garage {

namespace {

struct Day {
  float money;
  const char* car;  // a car day when set
};
// Money grows over the fortnight; the seventh and the last day open a car.
constexpr Day kDays[] = {{100, nullptr},  {150, nullptr},  {200, nullptr}, {250, nullptr}, {300, nullptr},
                         {400, nullptr},  {0, "Tocus"},    {500, nullptr}, {600, nullptr}, {700, nullptr},
                         {800, nullptr},  {900, nullptr},  {1000, nullptr}, {0, "Camaro"}};
constexpr float kDayWidth = 200.f, kDayGap = 14.f, kStripWidth = 1500.f;

void BuildDay(GameObject* content, DailyRewardPopup* popup, int index) {
  const Day& day = kDays[index];
  const int num = index + 1;
  GameObject* item = Panel(content, "Day" + std::to_string(num),
                           {kDayWidth / 2 + static_cast<float>(index) * (kDayWidth + kDayGap), 0}, {kDayWidth, 380});
  engine::RectOf(item)->SetAnchorMin({0, 0.5f});
  engine::RectOf(item)->SetAnchorMax({0, 0.5f});
  item->GetComponent<engine::Image>()->color = {0.12f, 0.14f, 0.2f, 1.f};
  auto* d = item->AddComponent<DailyRewardItem>();
  d->DayNum = num;
  d->BackgroundImage = item->GetComponent<engine::Image>();
  d->BackgroundCollectedSprite = engine::Sprite::Create("DayCollected");
  GameObject* frame = Panel(item, "CollectedFrame", {0, 0}, {kDayWidth, 380}, false);
  frame->GetComponent<engine::Image>()->color = {0.08f, 0.45f, 0.2f, 0.35f};
  d->CollectedFrame = frame;
  d->DayNumText = Label(item, "DayNum", {0, 150}, "", 180);
  d->CanBeCollectedX2 = day.car == nullptr;
  if (day.car) {
    d->CarRewardValue = day.car;
    Icon(item, "CarIcon", {0, 60}, {90, 90}, "Garage", style::kText);
    Label(item, "Car", {0, -10}, day.car, 180);
  } else {
    d->MoneyRewardValue = day.money;
    Icon(item, "Coin", {0, 60}, {80, 80}, "Coin", style::kStar);
    d->MoneyRewardValueText = Label(item, "Money", {0, -10}, "", 180);
  }
  d->CollectedCheckmark = Icon(item, "Checkmark", {0, -90}, {70, 70}, "Star", style::kStar)->gameObject();
  engine::Ref<DailyRewardItem> ref = d;
  d->CollectButton = Button(item, "Collect", {0, -90}, "Collect", [ref] {
    if (ref) ref->CollectReward();
  }, {180, 70}, true);
  GameObject* x2 = Button(item, "CollectX2", {0, -160}, "x2", [ref] {
    if (ref) ref->CollectX2();
  }, {180, 60});
  Icon(x2, "Video", {-60, 0}, {36, 36}, "Video", style::kText);
  d->CollectX2Button = x2;
  popup->allDays.emplace_back(d);
}

void BuildPopup(GameObject& root) {
  GameObject* canvas = PopupCanvas(root, 40);
  GameObject* window = Panel(canvas, "Window", {0, 0}, {1760, 700});
  auto* popup = canvas->AddComponent<DailyRewardPopup>();
  Label(window, "Title", {0, 300}, "Daily reward: one day a day", 900);
  engine::Ref<DailyRewardPopup> ref = popup;
  Button(window, "Close", {760, 300}, "Close", [ref] {
    if (ref) ref->ClosePopup();
  }, {200, 70});

  GameObject* strip = engine::CreateUiObject("Days", window->transform());
  engine::RectOf(strip)->SetAnchoredPosition({0, -40});
  engine::RectOf(strip)->SetSizeDelta({kStripWidth, 400});
  strip->AddComponent<engine::TouchArea>();
  auto* scroll = strip->AddComponent<engine::ScrollRect>();
  scroll->vertical = false;
  GameObject* content = engine::CreateUiObject("Content", strip->transform());
  engine::RectTransform* contentRect = engine::RectOf(content);
  contentRect->SetAnchorMin({0, 0.5f});
  contentRect->SetAnchorMax({0, 0.5f});
  contentRect->SetPivot({0, 0.5f});
  constexpr int kCount = static_cast<int>(std::size(kDays));
  contentRect->SetSizeDelta({kCount * (kDayWidth + kDayGap), 390});
  scroll->SetContent(contentRect);
  popup->rewardsScroll = scroll;
  for (int i = 0; i < kCount; ++i) BuildDay(content, popup, i);

  // A step is one screenful of days.
  const float step = 7.f / static_cast<float>(kCount - 7);
  for (auto [name, caption, x, delta] : {std::tuple{"Back", "<", -820.f, -step}, {"Forward", ">", 820.f, step}}) {
    GameObject* b = Button(window, name, {x, -40}, caption, nullptr, {70, 160});
    auto* s = b->AddComponent<ScrollButton>();
    s->scrollRect = scroll;
    s->delta = delta;
  }
}

}  // namespace

void RegisterDailyRewardPopup() {
  // The calendar pays the crash-test garage's money and cars: it shows over the garage, so the one the
  // crash-test boot opens waits for it, and one opened by a level load of the arena front end never shows.
  auto settings = engine::DailyRewardCalendar::GetSettings();
  settings.hostScenes = {kSceneName};
  engine::DailyRewardCalendar::SetSettings(settings);
  engine::Resources::RegisterPrefab(settings.popupPrefab, BuildPopup);
}

void BuildDailyReward(GarageUi& ui) {
  GameObject* button = Button(ui.canvas, "DailyReward", {700, 240}, "Daily reward", nullptr, {400, 64});
  button->AddComponent<DailyRewardShowButton>();
  HideWhileAPageIsOpen(ui, button);
}

}  // namespace scenes::garage
