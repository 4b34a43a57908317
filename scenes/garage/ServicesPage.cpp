// What the garage needs around its pages: the loader, the profile, the adverts, the window manager, the
// notices and popups, and the garage's sounds.
#include "engine/core/GameObject.h"
#include "engine/media/AudioClip.h"
#include "engine/media/SoundManager.h"
#include "engine/ui/Canvas.h"
#include "game/appflow/NoInternetPopup.h"
#include "game/appflow/sceneloader/SceneLoader.h"
#include "game/foundation/userinterfacemanager/core/UserInterfaceManager.h"
#include "scenes/appflow/AppFlowKit.h"
#include "scenes/garage/GarageKit.h"
#include "scenes/profile/ProfileObjects.h"
#include "scenes/services/NotificationObjects.h"
#include "scenes/services/ServiceObjects.h"
#include "scenes/style/CanvasStyle.h"

using engine::GameObject;

namespace scenes::garage {

namespace {

void NoInternet(GarageUi& ui) {
  GameObject* popup = Panel(ui.canvas, "NoInternet", {0, 0}, {900, 360}, false);
  popup->GetComponent<engine::Image>()->raycastTarget = true;
  // Over every window and overlay a network-checked button may sit on.
  auto* layer = popup->AddComponent<engine::Canvas>();
  layer->overrideSorting = true;
  layer->SetSortingOrder(kNoInternetOrder);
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
  GameObject::Create("WindowManager")
      ->AddComponent<UserInterfaceManager::Management::UserInterfaceManager>()
      ->windowSortOrder = kWindowOrder;
  appflow::AddToasts();
  appflow::AddCrashTestLevelServices();
  NoInternet(ui);
  services::AddNotifications(true);
  for (const char* sound : {"CarBuy", "Click"}) {
    if (!engine::SoundManager::HasClip(sound)) engine::SoundManager::AddClip(engine::AudioClip::Create(sound, 1.f));
  }
}

}  // namespace scenes::garage
