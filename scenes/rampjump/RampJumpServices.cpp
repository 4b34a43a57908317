#include "scenes/rampjump/RampJumpServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/Camera.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/appflow/NoAdsLoaded.h"
#include "game/crashtests/vortelk/V_Camera.h"
#include "game/vehicle/CarPhysicsController.h"
#include "scenes/cars/DamageCar.h"
#include "scenes/crashtests/CrashTestKit.h"
#include "scenes/profile/ProfileObjects.h"
#include "scenes/services/ServiceObjects.h"

using engine::GameObject;

namespace scenes::rampjump {

namespace {

void NoVideoNotice() {
  if (NoAdsLoaded::Instance) return;
  GameObject* canvas = engine::CreateUiObject("NoAdsCanvas");
  canvas->AddComponent<engine::Canvas>()->SetSortingOrder(100);
  engine::RectOf(canvas)->SetSizeDelta({1920, 1080});
  GameObject* notice = engine::CreateUiObject("Notice", canvas->transform());
  engine::RectOf(notice)->SetSizeDelta({700, 80});
  engine::RectOf(notice)->SetAnchoredPosition({0, -380});
  notice->AddComponent<engine::Text>()->SetText("no video is ready, try again later");
  auto* blink = canvas->AddComponent<NoAdsLoaded>();
  blink->notification = notice;
  blink->canvasGroup = notice->AddComponent<engine::CanvasGroup>();
  notice->SetActive(false);
}

}  // namespace

void EnsureServices() {
  // The runner makes the profile before the first scene; a map built without it (in a test) adds it.
  profile::AddProfileObjects();
  // The boot scene's analytics and advert objects, while no boot scene runs before a map opened on its own.
  services::AddServiceObjects();
  NoVideoNotice();
}

CarPhysicsController* DrivenCar(engine::Vector3 at) {
  GameObject* root = GameObject::Create(crashtests::kCarModelName);
  root->transform()->SetPosition(at);
  cars::CarOptions o;
  CarPhysicsController* ctrl = nullptr;
  cars::BuildCar(*root, o, [&ctrl](GameObject& car) -> engine::CarController* {
    ctrl = car.AddComponent<CarPhysicsController>();
    return ctrl;
  });
  cars::AddDummy(*root);
  return ctrl;
}

}  // namespace scenes::rampjump
