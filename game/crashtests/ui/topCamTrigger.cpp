/*
 * Sets the camera's mode when a collider enters, according to the zone's type; the camera is
 * looked up on each entry, and nothing happens if there is none.
 */
#include "game/crashtests/ui/topCamTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/vehicle/CarCamera.h"
#include "game/crashtests/ui/CrashTestLevelController.h"

void topCamTrigger::OnTriggerEnter(engine::Collider*) {
  if (engine::CarCamera* cam = crashtests::FindCarCamera()) {
    cam->ChangeCamera(triggerType == StartEnd::start ? engine::CarCamera::CameraMode::TOP
                                                     : engine::CarCamera::CameraMode::TPS);
  }
}
