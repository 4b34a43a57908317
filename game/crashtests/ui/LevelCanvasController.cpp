/*
 * Drives the level's display through its phases. Awake publishes the object and the controller in
 * statics, and Start hides the groups until StartEngineCountdown brings up the dashboard and
 * driving controls. AfterStart adds the remaining buttons three seconds later, with the level
 * timer outside the free maps. PlayerEnteredTrigger is static, so a caller needs no reference: it
 * goes through UIManager to hide the driving display again.
 */
#include "game/crashtests/ui/LevelCanvasController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/media/Screen.h"
#include "engine/media/SoundManager.h"
#include "engine/vehicle/CarCamera.h"
#include "game/appflow/sceneloader/SceneLoader.h"
#include "game/crashtests/ui/CrashTestLevelController.h"
#include "game/crashtests/ui/LevelScenes.h"
#include "game/crashtests/ui/LevelTimer.h"
#include "game/crashtests/ui/PauseButton.h"
#include "game/crashtests/ui/ResetCarButton.h"
#include "game/services/AdMobScript.h"
#include "game/vehicle/gamemode/MobileButtons.h"
#include "game/vehicle/health_damage/CarHealth.h"

using engine::Debug;

using crashtests::SetActive;

using crashtests::OnTestAngar;

void LevelCanvasController::Awake() {
  Instance = gameObject();
  UIManager = this;
}

void LevelCanvasController::Start() {
  for (auto* g : {&DashBoard, &ControlButtons, &CarHP, &ResetCarButton, &ChangeCameraButton, &PauseButton, &PausePanel,
                  &LevelTimer, &WrongWaySign}) {
    SetActive(*g, false);
  }
  if (OnTestAngar()) {
    // The driving buttons show their nitro button again whenever the car has nitro: on the test garage it
    // is hidden and leaves them, so that it stays hidden.
    if (auto* buttons = gameObject()->GetComponentInChildren<MobileButtons>(true); buttons && buttons->NOSButton) {
      buttons->NOSButton->gameObject()->SetActive(false);
      buttons->NOSButton = nullptr;
    }
  }
  // The ads timer lives on only on the free maps; the reference is cleared with it so that nothing
  // here reaches the destroyed object.
  if (!crashtests::IsFreeMap(SceneLoader::GetCurrSceneName()) && AdsTimer) {
    engine::Destroy(AdsTimer.get());
    AdsTimer = nullptr;
  }
}

void LevelCanvasController::StartEngineCountdown() {
  SetActive(DashBoard, true);
  SetActive(ControlButtons, true);
  // Start has already hidden the health display, so skipping it here keeps it off on the test
  // garage.
  if (!OnTestAngar()) SetActive(CarHP, true);
  StartCoroutine(AfterStart());
}

engine::Routine LevelCanvasController::AfterStart() {
  co_await engine::WaitForSeconds{3.f};
  SetActive(ResetCarButton, true);
  SetActive(ChangeCameraButton, true);
  SetActive(PauseButton, true);
  if (!crashtests::IsFreeMap(SceneLoader::GetCurrSceneName()) && LevelTimer) {
    LevelTimer->SetActive(true);
    // The leading :: is needed because the member LevelTimer hides the class of the same name.
    // Setting enableTimer is what starts the count.
    if (auto* t = LevelTimer->GetComponent<::LevelTimer>()) t->enableTimer = true;
  }
}

void LevelCanvasController::PlayerEnteredTrigger() {
  if (UIManager) UIManager->DisableUIAfterTriggerEnter();
}

void LevelCanvasController::DisableUIAfterTriggerEnter() {
  // The same groups as in Start except PausePanel, which is left as it is.
  for (auto* g : {&DashBoard, &ControlButtons, &CarHP, &ResetCarButton, &ChangeCameraButton, &PauseButton, &LevelTimer,
                  &WrongWaySign}) {
    SetActive(*g, false);
  }
}
