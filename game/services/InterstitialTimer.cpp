/*
 * Publishes the newest instance and, at start, takes the gameplay timer from a remote switch,
 * passing 150 as fallback.
 */
#include "game/services/InterstitialTimer.h"

#include "engine/services/GameServices.h"

void InterstitialTimer::Awake() { Instance = this; }

void InterstitialTimer::Start() { timerGameplay = engine::RemoteSwitches::GetFloat("InterstitialTimer", 150); }

void InterstitialTimer::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}
