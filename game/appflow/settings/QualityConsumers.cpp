/*
 * Applies the graphics level when objects wake, so a later change of level does not reach them
 * here, and records the screen size that scaling starts from.
 */
#include "game/appflow/settings/QualityConsumers.h"

#include "engine/core/GameObject.h"
#include "engine/media/Camera.h"
#include "engine/media/Device.h"
#include "engine/media/Screen.h"
#include "game/profile/oddscripts/GameData.h"

void DynamicResolution::Start() {
  engine::QualitySettings::SetVSyncCount(0);
  mainRes_ = {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

void DynamicResolution::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void DynamicResolution::SetScaledResolution(float scale) {
  // Scales the recorded size, not the current one: at 1920 by 1080, a scale of 0.5 gives 960 by
  // 540 however often it is applied.
  engine::Screen::SetResolution(static_cast<int>(mainRes_.x * scale), static_cast<int>(mainRes_.y * scale), true);
}

void CameraDistanceDependsQuality::Awake() {
  auto* cam = gameObject()->GetComponent<engine::Camera>();
  if (!cam) return;
  switch (GameData::GraphicQuality()) {
    case 0: cam->farClipPlane = 250.f; break;
    case 1: cam->farClipPlane = 500.f; break;
    case 2: cam->farClipPlane = 2500.f; break;
    default: break;
  }
}

void DisableIfGraphicLowerThan::Awake() {
  if (GameData::GraphicQuality() < static_cast<int>(graphicSetting)) gameObject()->SetActive(false);
}
