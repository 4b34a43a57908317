/*
 * Runs a stopwatch between two triggers of which one is active at a time. Entering the start
 * trigger swaps it for the end one and begins counting; entering the end one swaps them back. The
 * isChallenge flag guards both calls, so a repeated touch changes nothing, and Update adds frame
 * time only while it is set.
 */
#include "game/modes/challenges/ChallengeManager.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {
void Show(const Ref<ChallengeTrigger>& t, bool on) {
  if (t) t->gameObject()->SetActive(on);
}
}  // namespace

void ChallengeManager::Awake() {
  Show(start, true);
  Show(end, false);
  if (challengeGUI) challengeGUI->SetActive(false);
}

void ChallengeManager::StartChallenge() {
  if (isChallenge) return;
  Show(start, false);
  Show(end, true);
  isChallenge = true;
  Debug::Log("ChallengeStart");
  if (challengeGUI) challengeGUI->SetActive(true);
  // Zeroed at the start, not at the end, so the last time stays readable between runs.
  challengeTime = 0.f;
}

void ChallengeManager::EndChallege() {
  if (!isChallenge) return;
  Show(start, true);
  Show(end, false);
  isChallenge = false;
  Debug::Log("ChallengeEnd");
  if (challengeGUI) challengeGUI->SetActive(false);
}

void ChallengeManager::Update() {
  if (!isChallenge) return;
  challengeTime += Time::deltaTime();
  if (challengeTimer) {
    char buf[32];
    // One decimal is shown: 12.34 seconds reads "12.3".
    std::snprintf(buf, sizeof buf, "%.1f", challengeTime);
    challengeTimer->SetText(buf);
  }
}

void ChallengeTrigger::OnTriggerEnter(Collider*) {
  Debug::Log("ChallengeTrigger");
  if (!manager) return;
  if (isStart) {
    manager->StartChallenge();
  } else {
    manager->EndChallege();
  }
}
