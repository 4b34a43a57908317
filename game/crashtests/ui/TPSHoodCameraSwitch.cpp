/*
 * Looks the camera up once at start and flips its mode on each call; without a camera the call
 * does nothing.
 */
#include "game/crashtests/ui/TPSHoodCameraSwitch.h"

#include "engine/vehicle/CarCamera.h"
#include "game/crashtests/ui/CrashTestLevelController.h"

void TPSHoodCameraSwitch::Start() { cam_ = crashtests::FindCarCamera(); }

void TPSHoodCameraSwitch::SwitchCameraMode() {
  if (!cam_) return;
  // From any mode other than TPS, the top view included, it goes to TPS.
  cam_->ChangeCamera(cam_->cameraMode == engine::CarCamera::CameraMode::TPS ? engine::CarCamera::CameraMode::FPS
                                                                            : engine::CarCamera::CameraMode::TPS);
}
