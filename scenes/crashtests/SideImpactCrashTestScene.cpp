// Test 5: a target car of the player's model stands across the track; the car hits its side.
#include "game/crashtests/new1/ImpactTrigger.h"
#include "game/crashtests/ui/CrashTestLevelController.h"
#include "scenes/crashtests/CrashTestScenes.h"
#include "scenes/crashtests/LevelKit.h"
#include "scenes/crashtests/TargetCars.h"

namespace scenes::crashtests {

namespace {
constexpr float kTargetZ = 190.f;
// The hall's back wall stands right behind the target car, so the dummy drops beside the wreck; the end
// camera waits beside the run-up and slides on until it frames the dummy and the wreck.
constexpr float kHallBackZ = kTargetZ + 3.f;
const engine::Vector3 kEndCameraAt{6.f, 3.5f, kTargetZ - 20.f};
constexpr float kEndSlideSpeed = 40.f;
}

void BuildSideImpactCrashTest() {
  Level level = BuildLevel();
  TargetCars({{0, 1.f, kTargetZ}}, {});
  TriggerBox("ImpactTrigger", {0, 2, kTargetZ - 4.f}, {14, 4, 1})->AddComponent<ImpactTrigger>();
  CrashHall(kTargetZ - 20.f, kHallBackZ);
  PlaceEndCamera(level, kEndCameraAt, kEndSlideSpeed);
  FrameWreckAndDummy(level);
  Wire(Controller<SideImpactGameController>(), level);
}

}  // namespace scenes::crashtests
