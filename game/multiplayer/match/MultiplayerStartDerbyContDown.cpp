/*
 * Delays the start in derby mode with a countdown coroutine and fires onDerbyStarted once the car
 * may move. In other modes the event fires inside Start, so a listener has to be added before then
 * to hear it.
 */
#include "game/multiplayer/match/MultiplayerStartDerbyContDown.h"

#include "game/multiplayer/MultiplayerPartyController.h"
#include "game/multiplayer/MultiplayerSpawners.h"
#include "game/vehicle/CarPhysicsController.h"

void MultiplayerStartDerbyContDown::Start() {
  if (MultiplayerPartyController::ModeInMultiplayer != MultiplayerPartyController::MultiplayerMode::Derby) {
    onDerbyStarted.Invoke();
    return;
  }
  StartCoroutine(CountDown());
}

engine::Routine MultiplayerStartDerbyContDown::CountDown() {
  // From 5 this shows six numbers, 5 to 0, one second each; with the extra second for DERBY the
  // car is freed after about 7 seconds.
  for (int i = countdownFrom; i >= 0; --i) {
    if (countdownText) countdownText->SetText(std::to_string(i));
    co_await engine::WaitForSecondsRealtime{1.f};
  }
  if (countdownText) countdownText->SetText("DERBY");
  co_await engine::WaitForSecondsRealtime{1.f};
  if (countdownText) countdownText->SetText("");
  if (MultiplayerSpawners* spawner = MultiplayerSpawners::Instance(); spawner && spawner->PlayerController) {
    spawner->PlayerController->canControl = true;
  }
  onDerbyStarted.Invoke();
}
