// Test 2: glass walls along the course, a jump trigger and a wall beyond the jump.
#include "game/crashtests/glasscrashtest/glassWallGameController.h"
#include "game/crashtests/ui/FracturesClear.h"
#include "scenes/crashtests/CrashTestKit.h"
#include "scenes/crashtests/CrashTestScenes.h"

namespace scenes::crashtests {

namespace {
constexpr float kJumpZ = 200.f;
constexpr int kGlassPairs = 6;
const engine::Vector3 kGlassSize{0.2f, 3, 8};
}  // namespace

void BuildGlassWallCrashTest() {
  Ground();
  CarPhysicsController* car = Car(kCarModel, {0, 1.f, 0}, 0.f, true);
  Cameras cams = MakeCameras(car);
  LoaderAndContainer(car);
  LevelCanvas ui = MakeLevelCanvas();

  engine::GameObject* debris = engine::GameObject::Create("Fractures");
  debris->AddComponent<FracturesClear>();
  for (int i = 0; i < kGlassPairs; ++i) {
    float z = 60.f + 22.f * static_cast<float>(i);
    for (float x : {-9.f, 9.f}) {
      std::string name = "Glass" + std::to_string(i) + (x < 0 ? "L" : "R");
      engine::GameObject* g = BreakableWall(name, {x, kGlassSize.y / 2, z}, kGlassSize, debris->transform(), 0.5f, false);
      g->SetTag("Untagged");
      g->AddComponent<glassesCounter>();
    }
  }
  auto* jump = TriggerBox("Trampoline", {0, 1.5f, kJumpZ}, {17, 3, 2})->AddComponent<trampolinetrigger>();
  jump->CamFol = cams.follow;
  Ramp("JumpRamp", kJumpZ + 2.f, 14.f, 2.5f);
  Block("Wall", {0, 4, kJumpZ + 60.f}, {20, 8, 4}, "wall");

  auto* gc = engine::GameObject::Create("GameController")->AddComponent<glassWallGameController>();
  gc->emptyStar = StarSprites().emptyStar;
  gc->fullStar = StarSprites().fullStar;
  gc->Stars = ui.stars;
  gc->EndStars = ui.endStars;
  gc->dashboard = ui.dashboard;
  gc->controls = ui.controls;
  gc->pauseBtn = ui.pauseBtn;
  gc->rangeSlider = ui.rangeSlider;
  gc->MissionBack = ui.missionBack;
  gc->roundEndPanel = ui.endPanel;
  gc->rateUsPanel = ui.rateUs;
  gc->startRecord = ui.startRecord;
  gc->CrashSpeedString = ui.crashSpeed;
  gc->CarDeformString = ui.deformation;
  gc->ChanceToSurviveString = ui.survival;
  ui.startButton->onClick.AddListener([gc] { gc->BeginCountDown(); });
  ui.restart->onClick.AddListener([gc] { gc->Restart(); });
  ui.garage->onClick.AddListener([gc] { gc->Quit2Garage(); });
  ui.menu->onClick.AddListener([gc] { gc->Quit2Menu(); });
}

}  // namespace scenes::crashtests
