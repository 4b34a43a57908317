// Test 4: a run-up, a steep ramp, the impact volume past the landing and a wall at the finish.
#include "engine/media/Camera.h"
#include "game/crashtests/new1/ImpactTrigger.h"
#include "game/crashtests/ui/CrashTestLevelController.h"
#include "scenes/crashtests/CrashTestScenes.h"
#include "scenes/crashtests/LevelKit.h"

namespace scenes::crashtests {

namespace {
constexpr float kRampZ = 150.f;
constexpr float kRampLength = 30.f, kRampHeight = 3.f;
// The car flies about sixty metres off the ramp. The impact volume takes its speed in the air, before the
// landing can dent it; the finish wall stands at the back of the crash hall past the landing.
constexpr float kImpactZ = kRampZ + kRampLength + 15.f;
constexpr float kFinishWallZ = kImpactZ + 105.f;
// The end camera waits past the landing and catches up with the car.
const engine::Vector3 kEndCameraAt{6.f, 3.5f, kFinishWallZ - 60.f};
constexpr float kEndSlideSpeed = 40.f;
}  // namespace

void BuildRampCrashTest() {
  Level level = BuildLevel();
  auto* range = TriggerBox("RampCamTrigger", {0, 2, kRampZ - 5.f}, {14, 4, 1})->AddComponent<rampTrigger>();
  range->cam = level.cams.carCamera->GetComponent<engine::Camera>();
  Ramp("Ramp", kRampZ, kRampLength, kRampHeight);
  TriggerBox("ImpactTrigger", {0, 4, kImpactZ}, {30, 8, 1})->AddComponent<ImpactTrigger>();
  Block("FinishWall", {0, 4, kFinishWallZ}, {30, 8, 4}, "wall");
  CrashHall(kFinishWallZ - 30.f, kFinishWallZ + 2.f);
  PlaceEndCamera(level, kEndCameraAt, kEndSlideSpeed);
  FrameWreckAndDummy(level);
  Wire(Controller<RampCrashTestGameController>(), level);
}

}  // namespace scenes::crashtests
