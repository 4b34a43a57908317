// Test 6: straight into a wall; the volume just before it takes the speed.
#include "game/crashtests/new2/HeadOnWallPreImpactTrigger.h"
#include "game/crashtests/ui/CrashTestLevelController.h"
#include "scenes/crashtests/CrashTestScenes.h"
#include "scenes/crashtests/LevelKit.h"
#include "scenes/style/CanvasStyle.h"

namespace scenes::crashtests {

namespace {
constexpr float kWallZ = 190.f;
// The wall stands at the back of the crash hall; the end camera waits beside the run-up.
const engine::Vector3 kEndCameraAt{6.f, 3.5f, kWallZ - 25.f};
constexpr float kEndSlideSpeed = 40.f;
}

void BuildHeadOnCrashTest() {
  Level level = BuildLevel();
  TriggerBox("PreImpactTrigger", {0, 2, kWallZ - 5.f}, {14, 4, 1})->AddComponent<HeadOnWallPreImpactTrigger>();
  Block("Wall", {0, 3, kWallZ}, {20, 6, 4}, "wall");
  CrashHall(kWallZ - 20.f, kWallZ + 2.f);
  PlaceEndCamera(level, kEndCameraAt, kEndSlideSpeed);
  FrameWreckAndDummy(level);
  engine::GameObject* instructions = engine::CreateUiObject("Instructions", level.ui.startScreen->transform());
  style::Backdrop(instructions, {0, 100}, {1000, 140});
  engine::Text* text = AddLabel(instructions, "Text", {0, 100}, "drive straight into the wall as fast as you can");
  engine::RectOf(text->gameObject())->SetSizeDelta({960, style::LineBoxHeight(style::TextRole::Body, 2)});
  instructions->SetActive(false);
  Wire(Controller<HeadOnWallCrashTestGameController>(), level)->InstructionsPanel = instructions;
}

}  // namespace scenes::crashtests
