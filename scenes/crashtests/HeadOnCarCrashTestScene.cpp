// Test 3: an oncoming computer car of the player's model drives at the player's car.
#include "engine/vehicle/CarAIController.h"
#include "game/crashtests/headoncar/HeadOnCarCrashTestGameController.h"
#include "game/crashtests/ui/CameraSlides.h"
#include "scenes/crashtests/CrashTestScenes.h"
#include "scenes/crashtests/LevelKit.h"

namespace scenes::crashtests {

namespace {
constexpr float kBotStartZ = 400.f;
constexpr float kEndSlideSpeed = 20.f;
}  // namespace

void BuildHeadOnCarCrashTest() {
  Level level = BuildLevel();
  level.ui.endPanel->SetActive(false);  // this test's panel starts hidden in the scene

  CarPhysicsController* bot = Car(kCarModel, {0, 1.f, kBotStartZ}, 180.f, false);
  bot->gameObject()->AddComponent<engine::CarAIController>()->navigatorType =
      engine::CarAIController::AIType::ChaseTarget;
  bot->gameObject()->SetActive(false);
  engine::GameObject::Create("BotCarContainer")->AddComponent<BotCarContainer>()->cars = {bot->gameObject()};

  engine::GameObject* endCam = level.cams.endCamera;
  endCam->AddComponent<CameraSlide>()->SlideSpeed = kEndSlideSpeed;
  endCam->SetActive(false);

  Wire(Controller<HeadOnCarCrashTestGameController>(), level)->endCam = endCam;
}

}  // namespace scenes::crashtests
