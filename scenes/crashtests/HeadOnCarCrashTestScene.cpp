// Test 3: an oncoming computer car of the player's model drives at the player's car.
#include "engine/vehicle/CarAIController.h"
#include "game/crashtests/headoncar/HeadOnCarCrashTestGameController.h"
#include "game/crashtests/ui/CameraSlides.h"
#include "scenes/crashtests/CrashTestKit.h"
#include "scenes/crashtests/CrashTestScenes.h"

namespace scenes::crashtests {

namespace {
constexpr float kBotStartZ = 400.f;
}

void BuildHeadOnCarCrashTest() {
  Ground();
  CarPhysicsController* car = Car(kCarModel, {0, 1.f, 0}, 0.f, true);
  CarPhysicsController* bot = Car(kCarModel, {0, 1.f, kBotStartZ}, 180.f, false);
  auto* ai = bot->gameObject()->AddComponent<engine::CarAIController>();
  ai->navigatorType = engine::CarAIController::AIType::ChaseTarget;
  bot->gameObject()->SetActive(false);
  Cameras cams = MakeCameras(car);
  LoaderAndContainer(car);
  LevelCanvas ui = MakeLevelCanvas();
  ui.endPanel->SetActive(false);  // this test's panel starts hidden in the scene

  auto* slide = cams.endCamera->AddComponent<CameraSlide>();
  slide->SlideSpeed = 20.f;
  cams.endCamera->SetActive(false);

  engine::GameObject* botHolder = engine::GameObject::Create("BotCarContainer");
  botHolder->AddComponent<BotCarContainer>()->cars = {engine::Ref<engine::GameObject>(bot->gameObject())};

  auto* gc = engine::GameObject::Create("GameController")->AddComponent<HeadOnCarCrashTestGameController>();
  gc->dashboard = ui.dashboard;
  gc->control = ui.controls;
  gc->CarCamera = cams.carCamera->gameObject();
  gc->pauseBtn = ui.pauseBtn;
  gc->roundEndPanel = ui.endPanel;
  gc->rateUsPanel = ui.rateUs;
  gc->CrashSpeedString = ui.crashSpeed;
  gc->CarDeformString = ui.deformation;
  gc->ChanceToSurviveString = ui.survival;
  gc->bestResult = ui.startRecord;
  gc->distanceSlider = ui.rangeSlider;
  gc->CarCanvas = ui.controls;
  gc->emptyStar = StarSprites().emptyStar;
  gc->fullStar = StarSprites().fullStar;
  gc->Stars = ui.stars;
  gc->EndStars = ui.endStars;
  gc->endCam = cams.endCamera;
  ui.startButton->onClick.AddListener([gc] { gc->GameStart(); });
  ui.restart->onClick.AddListener([gc] { gc->Restart(); });
  ui.garage->onClick.AddListener([gc] { gc->Back2Garage(); });
  ui.menu->onClick.AddListener([gc] { gc->Quit2Menu(); });
}

}  // namespace scenes::crashtests
