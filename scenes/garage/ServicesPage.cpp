// What the garage needs around its pages: the loader, the profile, the adverts, the window manager, the
// notices and popups, and the garage's sounds.
#include "engine/core/GameObject.h"
#include "engine/media/AudioClip.h"
#include "engine/media/SoundManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/appflow/NoAdsLoaded.h"
#include "game/appflow/NoInternetPopup.h"
#include "game/appflow/popups/TextNotification.h"
#include "game/appflow/sceneloader/SceneLoader.h"
#include "game/foundation/userinterfacemanager/core/UserInterfaceManager.h"
#include "scenes/garage/GarageKit.h"
#include "scenes/profile/ProfileObjects.h"
#include "scenes/services/ServiceObjects.h"
#include "scenes/style/CanvasStyle.h"

using engine::GameObject;

namespace scenes::garage {

namespace {

// A notice over every screen, hidden until its toast blinks it; made once and kept across loads.
template <class Toast>
Toast* NoticeCanvas(const std::string& name, const std::string& text, float y) {
  if (Toast::Instance) return Toast::Instance.get();
  GameObject* canvas = engine::CreateUiObject(name);
  canvas->AddComponent<engine::Canvas>()->SetSortingOrder(200);
  engine::RectOf(canvas)->SetSizeDelta({1920, 1080});
  GameObject* notice = Panel(canvas, "Notice", {0, y}, {900, 90});
  engine::Text* label = Label(notice, "Text", {0, 0}, text, 860);
  auto* toast = canvas->AddComponent<Toast>();
  toast->notification = notice;
  toast->canvasGroup = notice->AddComponent<engine::CanvasGroup>();
  if constexpr (requires { toast->message; }) toast->message = label;
  notice->SetActive(false);
  return toast;
}

void NoInternet(GarageUi& ui) {
  GameObject* popup = Panel(ui.canvas, "NoInternet", {0, 0}, {900, 360}, false);
  popup->GetComponent<engine::Image>()->raycastTarget = true;
  Label(popup, "Text", {0, 80}, "no internet connection", 800);
  auto* component = ui.canvas->AddComponent<NoInternetPopup>();
  component->popup = popup;
  Button(popup, "Reconnect", {0, -90}, "Retry", [component] { component->Reconnect(); });
}

}  // namespace

void BuildServices(GarageUi& ui) {
  // A garage opened on its own (the runner's --scene, a test) still has a loader, a profile and adverts.
  SceneLoader::EnsureExists();
  profile::AddProfileObjects();
  services::AddServiceObjects();
  GameObject::Create("WindowManager")->AddComponent<UserInterfaceManager::Management::UserInterfaceManager>();
  NoticeCanvas<NoAdsLoaded>("NoAdsCanvas", "no video is ready, try again later", -300);
  NoticeCanvas<TextNotification>("TextNotificationCanvas", "", -200);
  NoInternet(ui);
  for (const char* sound : {"CarBuy", "Click"}) {
    if (!engine::SoundManager::HasClip(sound)) engine::SoundManager::AddClip(engine::AudioClip::Create(sound, 1.f));
  }
}

}  // namespace scenes::garage
