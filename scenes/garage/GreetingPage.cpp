// What greets the player as the garage starts (the cross-promotion or rate popup, the age question or
// the day's calendar, the menu music), the short touch blocker of the menus, and the popups of the
// rate-game and cross-promotion packages, which they create from these prefabs.
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/media/AudioClip.h"
#include "engine/media/SoundManager.h"
#include "engine/media/Device.h"
#include "engine/services/CrossPromotion.h"
#include "engine/services/RateGame.h"
#include "engine/ui/RectTransform.h"
#include "game/appflow/AudioManager.h"
#include "game/garage/crashgarage/CarUnlockButtons.h"
#include "game/garage/crashgarage/MenuWidgets.h"
#include "game/garage/crashgarage/RewardAndRateusIniter.h"
#include "scenes/appflow/MenuKit.h"
#include "scenes/garage/GarageKit.h"
#include "scenes/style/CanvasStyle.h"

using engine::GameObject;

namespace scenes::garage {

namespace {

// The garage's music: a menu track and two game tracks.
void GarageMusic() {
  auto* audio = GameObject::Create("AudioManager")->AddComponent<AudioManager>();
  for (auto [name, seconds] : {std::pair{"GarageTheme", 95.f}, {"DriveTrack1", 120.f}, {"DriveTrack2", 140.f}}) {
    auto clip = engine::AudioClip::Create(name, seconds);
    engine::SoundManager::AddClip(clip);
    audio->tracks.push_back(clip);
  }
  GameObject::Create("MusicFirstInitHandler")->AddComponent<MusicFirstInitHandler>();
}

}  // namespace

GameObject* PopupCanvas(GameObject& root, int sortingOrder) {
  GameObject* canvas = appflow::MenuCanvas("Canvas", sortingOrder);
  canvas->transform()->SetParent(root.transform(), false);
  canvas->SetTag("Untagged");  // a popup kept across loads is not one of the canvases a load switches off
  GameObject* shade = Panel(canvas, "Shade", {0, 0}, {1920, 1080});
  shade->GetComponent<engine::Image>()->color = {0, 0, 0, 0.7f};
  shade->GetComponent<engine::Image>()->raycastTarget = true;  // what lies under it takes no taps
  return canvas;
}

void RegisterGreetingPopups() {
  engine::RateGame::SetOpenStorePage([] { crashgarage::OpenStorePage(); });
  engine::CrossPromotion::SetOpenAppPage([](const std::string& id) { crashgarage::OpenStorePage(id); });
  engine::Resources::RegisterRecord<engine::CrossPromoSettingsData>(engine::CrossPromotion::kSettingsPath, [] {
    auto s = std::make_shared<engine::CrossPromoSettingsData>();
    s->apps = {{"Derby Arena", "com.studio.derbyarena", "Garage"}, {"Ramp Jump", "com.studio.rampjump", "Play"}};
    return s;
  });
  engine::Resources::RegisterPrefab(engine::RateGame::GetSettings().popupPrefab, [](GameObject& root) {
    GameObject* window = Panel(PopupCanvas(root, 40), "Window", {0, 0}, {1000, 460});
    auto* popup = root.AddComponent<engine::RateYesNoPopup>();
    Label(window, "Title", {0, 150}, "Enjoying the crashes? Rate the game!", 900);
    engine::Ref<engine::RateYesNoPopup> ref = popup;
    // Five stars: hovering lights the row up to the star, a tap on any star rates.
    RateUsStar* previous = nullptr;
    for (int i = 0; i < 5; ++i) {
      GameObject* star = engine::CreateUiObject("Star" + std::to_string(i + 1), window->transform());
      engine::RectOf(star)->SetAnchoredPosition({-280.f + 140.f * static_cast<float>(i), 30});
      engine::RectOf(star)->SetSizeDelta({110, 110});
      auto* lit = star->AddComponent<engine::Image>();
      lit->sprite = style::Icon("Star");
      lit->color = style::kStar;
      auto* s = star->AddComponent<RateUsStar>();
      s->inactiveStar = Icon(star, "Dark", {0, 0}, {110, 110}, "StarEmpty", {0.3f, 0.3f, 0.35f, 1.f})->gameObject();
      s->yesNoPopup = popup;
      if (previous) {
        s->previousStar = previous;
        previous->nextStar = s;
      }
      previous = s;
    }
    Button(window, "Yes", {-200, -140}, "Rate now", [ref] {
      if (ref) ref->Accept();
    }, {300, 90}, true);
    Button(window, "Later", {200, -140}, "Later", [ref] {
      if (ref) ref->Decline();
    }, {300, 90});
  });
  auto settings = engine::CrossPromotion::Settings();
  engine::Resources::RegisterPrefab(settings->popupPrefab, [](GameObject& root) {
    GameObject* window = Panel(PopupCanvas(root, 40), "Window", {0, 0}, {1100, 560});
    Label(window, "Title", {0, 200}, "More games from our studio", 900);
    engine::Ref<GameObject> self = &root;
    float x = -250;
    int n = 0;
    for (const auto& app : engine::CrossPromotion::Settings()->apps) {
      const std::string slot = "App" + std::to_string(n++);
      Icon(window, slot + "Icon", {x, 40}, {140, 140}, app.sprite, style::kText);
      const std::string id = app.appId;
      Button(window, slot, {x, -110}, app.title, [id] { engine::CrossPromotion::OpenApp(id); }, {360, 90}, true);
      x += 500;
    }
    Button(window, "Close", {440, 200}, "Close", [self] {
      if (self) engine::Destroy(self.get());
    }, {180, 70});
  });
}

void BuildGreeting(GarageUi& ui) {
  GarageMusic();
  GameObject::Create("Greeting")->AddComponent<RewardAndRateusIniter>();
  // The menus' touch blocker, over everything while a popup opens.
  GameObject* locker = Panel(appflow::MenuCanvas("GUILocker", 90), "Blocker", {0, 0}, {1920, 1080});
  locker->GetComponent<engine::Image>()->color = {0, 0, 0, 0};
  locker->GetComponent<engine::Image>()->raycastTarget = true;
  locker->AddComponent<GUILocker>();
  (void)ui;
}

}  // namespace scenes::garage
