/*
 * Counts down on an icon in real seconds, then switches the car camera to TPS and hides the icon.
 * Both public entry points run the same coroutine, and only StartCountdown() asks it for sounds.
 */
#include "game/crashtests/ui/CountdownTimer.h"

#include "engine/media/SoundManager.h"
#include "engine/vehicle/CarCamera.h"
#include "game/crashtests/ui/CrashTestLevelController.h"

using crashtests::SetActive;

void CountdownTimer::Start() {
  engine::SoundManager::SetSoundVolume(0.5f);
  if (timerIcon) timerIcon->gameObject()->SetActive(false);
}

void CountdownTimer::StartCountdown() {
  if (timerIcon) timerIcon->gameObject()->SetActive(true);
  StartCoroutine(Count(true));
}

void CountdownTimer::PauseCountdown() {
  if (timerIcon) timerIcon->gameObject()->SetActive(true);
  StartCoroutine(Count(false));
}

engine::Routine CountdownTimer::Count(bool sounds) {
  for (int n = 3; n >= 1; --n) {
    size_t idx = static_cast<size_t>(n - 1);
    // A missing sprite leaves the previous picture up, but the step still takes its full second.
    if (timerIcon && idx < numerical.size()) timerIcon->sprite = numerical[idx];
    if (sounds) engine::SoundManager::PlaySound("pip");
    co_await engine::WaitForSecondsRealtime{1.f};
  }
  // A pause countdown also ends here, so it sets the camera mode too.
  if (engine::CarCamera* cam = crashtests::FindCarCamera()) cam->ChangeCamera(engine::CarCamera::CameraMode::TPS);
  if (sounds) engine::SoundManager::PlaySound("GO");
  if (timerIcon) timerIcon->gameObject()->SetActive(false);
}
