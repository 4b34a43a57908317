// Test 4: a run-up, a steep ramp, the impact volume past the landing and a wall at the finish.
#include "engine/media/Camera.h"
#include "game/crashtests/new1/ImpactTrigger.h"
#include "game/crashtests/ui/CrashTestLevelController.h"
#include "scenes/crashtests/CrashTestScenes.h"
#include "scenes/crashtests/LevelKit.h"

namespace scenes::crashtests {

namespace {
constexpr float kRampZ = 150.f;
constexpr float kImpactZ = 240.f;
constexpr float kFinishWallZ = kImpactZ + 40.f;
// The finish wall stands at the back of a narrow crash hall, which the car enters after landing; a car
// that comes down skewed throws the dummy sideways into the hall's right wall, so the end camera waits on
// the left, past the ramp, and catches up with the car after the impact volume.
constexpr float kHallHalfWidth = 7.f;
const engine::Vector3 kEndCameraAt{-6.f, 2.5f, kRampZ + 50.f};
constexpr float kEndSlideSpeed = 40.f;
}  // namespace

void BuildRampCrashTest() {
  Level level = BuildLevel();
  auto* range = TriggerBox("RampCamTrigger", {0, 2, kRampZ - 5.f}, {14, 4, 1})->AddComponent<rampTrigger>();
  range->cam = level.cams.carCamera->GetComponent<engine::Camera>();
  Ramp("Ramp", kRampZ, 30.f, 6.f);
  TriggerBox("ImpactTrigger", {0, 4, kImpactZ}, {30, 8, 1})->AddComponent<ImpactTrigger>();
  Block("FinishWall", {0, 4, kFinishWallZ}, {30, 8, 4}, "wall");
  CrashHall(kImpactZ + 10.f, kFinishWallZ + 2.f, kHallHalfWidth);
  PlaceEndCamera(level, kEndCameraAt, kEndSlideSpeed);
  Wire(Controller<RampCrashTestGameController>(), level);
}

}  // namespace scenes::crashtests
