// Test 1: thirteen breakable walls in a row and a solid barrier behind them.
#include "engine/core/Transform.h"
#include "game/crashtests/secondcrashtest/ManyWallsCTGameController.h"
#include "game/crashtests/ui/CameraSlides.h"
#include "scenes/crashtests/CrashTestScenes.h"
#include "scenes/crashtests/LevelKit.h"

namespace scenes::crashtests {

namespace {
constexpr int kWalls = 13;
constexpr float kFirstWallZ = 170.f;
constexpr float kWallGap = 10.f;
constexpr float kBreakSpeed = 4.f;  // m/s against the wall
constexpr float kEndSlideSpeed = 60.f;
const engine::Vector3 kWallSize{14, 4, 0.6f};
const engine::Vector3 kEndCameraAt{6.f, 3.5f, -30.f};
}  // namespace

void BuildManyWallsCrashTest() {
  Level level = BuildLevel();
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
  // As high as the hall, so that a dummy thrown at it drops in front of it.
  Block("Barrier", {0, kHallHeight / 2, barrierZ}, {30, kHallHeight, 4}, "wall");

  // Every wall throws the dummy anew: the hall over the whole row keeps it near the car.
  CrashHall(kFirstWallZ - 15.f, barrierZ + 2.f);
  // The end camera waits behind the start and slides along the row until it frames the wreck, looking at
  // it, and the dummy.
  engine::GameObject* endCam = level.cams.endCamera;
  endCam->transform()->SetPosition(kEndCameraAt);
  endCam->SetActive(false);
  auto* slide = endCam->AddComponent<CameraSlide>();
  slide->SlideSpeed = kEndSlideSpeed;
  slide->endPos = level.car->transform();
  slide->framing.alsoFrame = DummyHips(level);
  level.cams.follow->target = level.car->transform();

  engine::GameObject* slowMo = AddButton(level.ui.canvas, "SlowMoButton", {-850, 300}, nullptr);
  auto* toggle = slowMo->AddComponent<SlowMoOnOff>();
  toggle->OnOff = AddLabel(slowMo, "OnOff", {0, 0}, "");
  OnClick(slowMo->GetComponent<engine::Button>(), toggle, [](SlowMoOnOff& t) { t.ToggleSlowMo(); });
  slowMo->SetActive(false);

  auto* gc = Wire(Controller<ManyWallsCTGameController>(), level);
  gc->car = level.car;
  gc->GameEndCam = endCam;
  gc->SlowMoButton = slowMo;
  gc->lastWall = last->transform();
  gc->TotalWallsCount = kWalls;
  gc->FractureRoot = root->transform();
}

}  // namespace scenes::crashtests
