/*
 * Freezes the level by setting the time scale to 0, and thaws it three real seconds after UnPause.
 * The controls and the camera come back at once, while the world stands still until Resume
 * finishes.
 */
#include "game/crashtests/ui/PauseButton.h"

#include "engine/core/Time.h"
#include "engine/vehicle/CarCamera.h"
#include "game/crashtests/ui/CrashTestLevelController.h"
#include "game/crashtests/ui/LevelCanvasController.h"
#include "game/crashtests/ui/LevelScenes.h"
#include "game/services/AdMobScript.h"

using crashtests::SetActive;
using crashtests::OnTestAngar;

void PauseButton::Pause() {
  // A pause during the resume's count-down stays paused.
  StopCoroutine(resume_);
  if (AdMobScript::Instance) AdMobScript::Instance->InterstitialWrapper();
  for (auto& g : DriveThings) SetActive(g, false);
  engine::Time::SetTimeScale(0.f);
}

void PauseButton::UnPause() {
  for (auto& g : DriveThings) SetActive(g, true);
  // DriveThings may have just switched the health display on, and the test garage keeps it hidden,
  // so this must follow the loop.
  if (OnTestAngar() && LevelCanvasController::UIManager) SetActive(LevelCanvasController::UIManager->CarHP, false);
  if (engine::CarCamera* cam = crashtests::FindCarCamera()) cam->ChangeCamera(engine::CarCamera::CameraMode::TPS);
  // Dropping a running count-down keeps a second UnPause from leaving two of them active.
  StopCoroutine(resume_);
  resume_ = StartCoroutine(Resume());
}

engine::Routine PauseButton::Resume() {
  // Waits in real time, since the time scale is still 0 here.
  for (int i = 0; i < 3; ++i) co_await engine::WaitForSecondsRealtime{1.f};
  engine::Time::SetTimeScale(1.f);
}
