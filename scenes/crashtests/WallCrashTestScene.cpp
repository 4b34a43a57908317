// Test 0: a speed gate, then a thick wall; the dummy's throw and the end camera end the run.
#include "game/crashtests/wallcrashtest/CrashTestGameController.h"
#include "scenes/crashtests/CrashTestKit.h"
#include "scenes/crashtests/CrashTestScenes.h"

namespace scenes::crashtests {

namespace {
constexpr float kGateZ = 170.f;
constexpr float kWallZ = 190.f;
}  // namespace

void BuildWallCrashTest() {
  Ground();
  CarPhysicsController* car = Car(kCarModel, {0, 1.f, 0}, 0.f, true);
  TriggerBox("SpeedGate", {0, 2, kGateZ}, {12, 4, 1});
  Block("Wall", {0, 3, kWallZ}, {20, 6, 4}, "wall");
  Cameras cams = MakeCameras(car);
  LoaderAndContainer(car);
  LevelCanvas ui = MakeLevelCanvas();

  engine::GameObject* gcGo = engine::GameObject::Create("GameController");
  gcGo->SetTag("GameController");
  auto* gc = gcGo->AddComponent<CrashTestGameController>();
  gc->wallPos = kWallZ;
  gc->dashboard = ui.dashboard;
  gc->controls = ui.controls;
  gc->pauseBtn = ui.pauseBtn;
  gc->rangeSlider = ui.rangeSlider;
  gc->CamTransform = cams.endCamera->transform();
  gc->cameraFollow = cams.follow;

  auto* uic = gcGo->AddComponent<CrashTestUIController>();
  uic->roundEndPanel = ui.endPanel;
  uic->rateUsPanel = ui.rateUs;
  uic->startRecord = ui.startRecord;
  uic->CrashSpeedString = ui.crashSpeed;
  uic->CarDeformString = ui.deformation;
  uic->ChanceToSurviveString = ui.survival;
  uic->emptyStar = StarSprites().emptyStar;
  uic->fullStar = StarSprites().fullStar;
  uic->Stars = ui.stars;
  uic->EndStars = ui.endStars;

  ui.startButton->onClick.AddListener([gc] { gc->BeginCountDown(); });
  ui.restart->onClick.AddListener([gc] { gc->Restart(); });
  ui.garage->onClick.AddListener([gc] { gc->Quit2Garage(); });
  ui.menu->onClick.AddListener([gc] { gc->Quit2Menu(); });
}

}  // namespace scenes::crashtests
