// Test 0: a speed gate, then a thick wall; the dummy's throw and the end camera end the run.
#include "game/crashtests/wallcrashtest/CrashTestGameController.h"
#include "scenes/crashtests/CrashTestScenes.h"
#include "scenes/crashtests/LevelKit.h"

namespace scenes::crashtests {

namespace {
constexpr float kGateZ = 170.f;
constexpr float kWallZ = 190.f;
// The thrown dummy rises high above the wall and drops beside it: the end camera waits near the wall, low
// and close to the lane, and closes in slowly enough to meet the dummy once it lies on the ground.
const engine::Vector3 kEndCameraAt{2.5f, 2.f, kWallZ - 46.f};
constexpr float kEndSlideSpeed = 5.f;
}  // namespace

void BuildWallCrashTest() {
  Level level = BuildLevel();
  TriggerBox("SpeedGate", {0, 2, kGateZ}, {12, 4, 1});
  Block("Wall", {0, 3, kWallZ}, {20, 6, 4}, "wall");

  auto* gc = Wire(Controller<CrashTestGameController>(), level);
  gc->gameObject()->SetTag("GameController");
  gc->wallPos = kWallZ;
  gc->CamTransform = level.cams.endCamera->transform();
  level.cams.endCamera->transform()->SetPosition(kEndCameraAt);
  level.cams.camSlide->SlideSpeed = kEndSlideSpeed;
  Wire(gc->gameObject()->AddComponent<CrashTestUIController>(), level);
}

}  // namespace scenes::crashtests
