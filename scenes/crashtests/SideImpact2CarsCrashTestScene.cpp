// Test 7: two target cars stand side by side across the track.
#include "game/crashtests/new1/ImpactTrigger.h"
#include "game/crashtests/ui/CrashTestLevelController.h"
#include "scenes/crashtests/CrashTestScenes.h"
#include "scenes/crashtests/LevelKit.h"
#include "scenes/crashtests/TargetCars.h"

namespace scenes::crashtests {

namespace {
constexpr float kTargetZ = 190.f;
// As in the one-car test: the hall's back wall right behind the second car, the end camera beside the
// run-up.
constexpr float kHallBackZ = kTargetZ + 5.5f;
const engine::Vector3 kEndCameraAt{10.f, 5.f, kTargetZ - 20.f};
constexpr float kEndSlideSpeed = 40.f;
}

void BuildSideImpact2CarsCrashTest() {
  Level level = BuildLevel();
  // The target named like the player's car, and a second car standing right behind it.
  TargetCars({{0, 1.f, kTargetZ}}, {{0, 1.f, kTargetZ + 2.5f}});
  TriggerBox("ImpactTrigger", {0, 2, kTargetZ - 4.f}, {14, 4, 1})->AddComponent<ImpactTrigger>();
  CrashHall(kTargetZ - 20.f, kHallBackZ);
  PlaceEndCamera(level, kEndCameraAt, kEndSlideSpeed);
  FrameWreckAndDummy(level);
  Wire(Controller<SideImpact2CarsGameController>(), level);
}

}  // namespace scenes::crashtests
