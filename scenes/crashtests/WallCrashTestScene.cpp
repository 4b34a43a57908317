// Test 0: a speed gate, then a thick wall; the dummy's throw and the end camera end the run.
#include "game/crashtests/wallcrashtest/CrashTestGameController.h"
#include "scenes/crashtests/CrashTestScenes.h"
#include "scenes/crashtests/LevelKit.h"

namespace scenes::crashtests {

namespace {
constexpr float kGateZ = 170.f;
constexpr float kWallZ = 190.f;
// The wall stands at the back of the crash hall, whose roof sends the thrown dummy down beside the wreck;
// the end camera waits beside the run-up and slides on until it frames the dummy and the wreck, slowly
// enough that the dummy has landed when it gets there.
const engine::Vector3 kEndCameraAt{6.f, 3.5f, kWallZ - 30.f};
constexpr float kEndSlideSpeed = 8.f;
}  // namespace

void BuildWallCrashTest() {
  Level level = BuildLevel();
  TriggerBox("SpeedGate", {0, 2, kGateZ}, {12, 4, 1});
  Block("Wall", {0, 3, kWallZ}, {20, 6, 4}, "wall");
  CrashHall(kWallZ - 20.f, kWallZ + 2.f);

  auto* gc = Wire(Controller<CrashTestGameController>(), level);
  gc->gameObject()->SetTag("GameController");
  gc->wallPos = kWallZ;
  gc->CamTransform = level.cams.endCamera->transform();
  PlaceEndCamera(level, kEndCameraAt, kEndSlideSpeed);
  FrameWreckAndDummy(level);
  Wire(gc->gameObject()->AddComponent<CrashTestUIController>(), level);
}

}  // namespace scenes::crashtests
