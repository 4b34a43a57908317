// Test 1: thirteen breakable walls in a row and a solid barrier behind them.
#include "engine/core/Transform.h"
#include "engine/vehicle/CarCamera.h"
#include "game/crashtests/secondcrashtest/ManyWallsCTGameController.h"
#include "game/crashtests/ui/CameraSlides.h"
#include "scenes/crashtests/CrashTestKit.h"
#include "scenes/crashtests/CrashTestScenes.h"

namespace scenes::crashtests {

namespace {
constexpr int kWalls = 13;
constexpr float kFirstWallZ = 170.f;
constexpr float kWallGap = 10.f;
constexpr float kBreakSpeed = 4.f;  // m/s against the wall
const engine::Vector3 kWallSize{14, 4, 0.6f};
}  // namespace

void BuildManyWallsCrashTest() {
  Ground();
  CarPhysicsController* car = Car(kCarModel, {0, 1.f, 0}, 0.f, true);
  Cameras cams = MakeCameras(car);
  LoaderAndContainer(car);
  LevelCanvas ui = MakeLevelCanvas();

  engine::GameObject* root = engine::GameObject::Create("FractureRoot");
  TriggerBox("PreWallTrigger", {0, 2, kFirstWallZ - 8.f}, {14, 4, 1})->AddComponent<preWalltrigger>();
  engine::GameObject* last = nullptr;
  for (int i = 0; i < kWalls; ++i) {
    float z = kFirstWallZ + kWallGap * static_cast<float>(i);
    last = BreakableWall("Wall" + std::to_string(i + 1), {0, kWallSize.y / 2, z}, kWallSize, root->transform(),
                         kBreakSpeed, true);
    last->AddComponent<wallCounter>();
  }
  float barrierZ = kFirstWallZ + kWallGap * kWalls + 30.f;
  Block("Barrier", {0, 3, barrierZ}, {30, 6, 4}, "wall");

  // The end camera waits behind the start and slides along the row to its end.
  engine::GameObject* endCam = cams.endCamera;
  endCam->SetActive(false);
  auto* slide = endCam->AddComponent<CameraSlide>();
  slide->SlideSpeed = 60.f;
  engine::GameObject* rowEnd = engine::GameObject::Create("RowEnd");
  rowEnd->transform()->SetPosition({0, 0, barrierZ - 20.f});
  slide->endPos = rowEnd->transform();

  engine::GameObject* slowMo = AddButton(ui.canvas, "SlowMoButton", {-850, 300}, nullptr);
  auto* toggle = slowMo->AddComponent<SlowMoOnOff>();
  toggle->OnOff = AddLabel(slowMo, "OnOff", {0, 0}, "");
  slowMo->GetComponent<engine::Button>()->onClick.AddListener([toggle] { toggle->ToggleSlowMo(); });
  slowMo->SetActive(false);

  auto* gc = engine::GameObject::Create("GameController")->AddComponent<ManyWallsCTGameController>();
  gc->car = car;
  gc->dashboard = ui.dashboard;
  gc->control = ui.controls;
  gc->CarCamera = cams.carCamera->gameObject();
  gc->GameEndCam = endCam;
  gc->pauseBtn = ui.pauseBtn;
  gc->roundEndPanel = ui.endPanel;
  gc->rateUsPanel = ui.rateUs;
  gc->SlowMoButton = slowMo;
  gc->lastWall = last->transform();
  gc->TotalWallsCount = kWalls;
  gc->CrashSpeedString = ui.crashSpeed;
  gc->CarDeformString = ui.deformation;
  gc->ChanceToSurviveString = ui.survival;
  gc->bestResult = ui.startRecord;
  gc->FractureRoot = root->transform();
  gc->distanceSlider = ui.rangeSlider;
  gc->CarCanvas = ui.controls;
  gc->emptyStar = StarSprites().emptyStar;
  gc->fullStar = StarSprites().fullStar;
  gc->Stars = ui.stars;
  gc->EndStars = ui.endStars;
  ui.startButton->onClick.AddListener([gc] { gc->GameStart(); });
  ui.restart->onClick.AddListener([gc] { gc->Restart(); });
  ui.garage->onClick.AddListener([gc] { gc->Back2Garage(); });
  ui.menu->onClick.AddListener([gc] { gc->Quit2Menu(); });
}

}  // namespace scenes::crashtests
