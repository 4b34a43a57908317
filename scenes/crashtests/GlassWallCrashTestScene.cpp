// Test 2: glass walls along the course, a jump trigger and a wall beyond the jump.
#include "game/crashtests/glasscrashtest/glassWallGameController.h"
#include "game/modes/fractures/FracturesClear.h"
#include "scenes/crashtests/CrashTestScenes.h"
#include "scenes/crashtests/LevelKit.h"

namespace scenes::crashtests {

namespace {
constexpr float kJumpZ = 200.f;
constexpr int kGlassPairs = 6;
constexpr float kFirstGlassZ = 60.f;
constexpr float kGlassGap = 22.f;
constexpr float kGlassX = 9.f;
constexpr float kGlassBreakSpeed = 0.5f;
const engine::Vector3 kGlassSize{0.2f, 3, 8};
constexpr float kWallZ = kJumpZ + 60.f;
// The wall past the jump stands at the back of the crash hall; the end camera waits beside the jump and
// catches up with the car once the wall has stopped it.
const engine::Vector3 kEndCameraAt{6.f, 3.5f, kJumpZ - 10.f};
constexpr float kEndSlideSpeed = 40.f;
}  // namespace

void BuildGlassWallCrashTest() {
  Level level = BuildLevel();
  engine::GameObject* debris = engine::GameObject::Create("Fractures");
  debris->AddComponent<FracturesClear>();
  for (int i = 0; i < kGlassPairs; ++i) {
    float z = kFirstGlassZ + kGlassGap * static_cast<float>(i);
    for (float x : {-kGlassX, kGlassX}) {
      std::string name = "Glass" + std::to_string(i) + (x < 0 ? "L" : "R");
      engine::GameObject* g =
          BreakableWall(name, {x, kGlassSize.y / 2, z}, kGlassSize, debris->transform(), kGlassBreakSpeed, false);
      g->SetTag("Untagged");
      g->AddComponent<glassesCounter>();
    }
  }
  auto* jump = TriggerBox("Trampoline", {0, 1.5f, kJumpZ}, {17, 3, 2})->AddComponent<trampolinetrigger>();
  jump->CamFol = level.cams.follow;
  Ramp("JumpRamp", kJumpZ + 2.f, 14.f, 2.5f);
  Block("Wall", {0, 4, kWallZ}, {20, 8, 4}, "wall");
  CrashHall(kWallZ - 30.f, kWallZ + 2.f);
  PlaceEndCamera(level, kEndCameraAt, kEndSlideSpeed);
  FrameWreckAndDummy(level, true);
  Wire(Controller<glassWallGameController>(), level);
}

}  // namespace scenes::crashtests
