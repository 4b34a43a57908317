/*
 * Small components that do their work in the scene callbacks, mostly once as their object comes
 * alive. They share no state; each reads the platform, the main camera, the scene's objects or the
 * test-drive flag for itself.
 */
#include "game/appflow/utilities/SmallComponents.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/math/Random.h"
#include "engine/media/Camera.h"
#include "engine/ui/UICamera.h"
#include "game/profile/oddscripts/GameData.h"

void PlatformDisable::Hide() {
  if (engine::Application::platform() == platform_) gameObject()->SetActive(false);
}

void ActivateRandomObject::Start() {
  if (objects.empty()) {
    engine::Debug::LogWarning("[ActivateRandomObject] '" + gameObject()->name() + "' has nothing to switch on");
    return;
  }
  auto& pick = objects[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(objects.size())))];
  // An empty entry can be the one picked, and then nothing is switched on.
  if (pick) pick->SetActive(true);
}

void LookAtPlayer::Start() {
  if (engine::Camera* cam = engine::Camera::main()) target = cam->transform();
}

void LookAtPlayer::Update() {
  if (target) {
    transform()->LookAt(target.get());
    return;
  }
  engine::Debug::Log("No camera");
  // Asked again each frame while there is no target, so a camera that appears late is followed
  // from the next Update on.
  if (engine::Camera* cam = engine::Camera::main()) target = cam->transform();
}

void DestroyOtherES::Awake() {
  myES = GetComponent<engine::EventSystem>();
  eventSystems.clear();
  for (engine::EventSystem* es : engine::FindObjectsOfType<engine::EventSystem>(true)) {
    eventSystems.emplace_back(es);
    if (es != myES.get()) engine::Destroy(es->gameObject());
  }
  // Only the component goes here; its object stays, unlike the event systems above, which lose
  // their whole object.
  for (engine::UICamera* cam : engine::FindObjectsOfType<engine::UICamera>(true)) engine::Destroy(cam);
}

void InactiveButtonTilTestDrive::Awake() { button_ = GetComponent<engine::Button>(); }

void InactiveButtonTilTestDrive::OnEnable() {
  if (GameData::IsTestDrive()) {
    if (TestDriveWarning) TestDriveWarning->SetActive(true);
    if (button_) button_->SetInteractable(false);
  } else if (TestDriveWarning) {
    TestDriveWarning->SetActive(false);
  }
}
