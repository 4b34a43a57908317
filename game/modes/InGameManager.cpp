/*
 * Turns the health events of the player's car into the HUD's bar, percentage and icon, and an
 * empty bar into a defeat. UpdatePlayerHealth sets `isLose`, Update then runs the timer down, and
 * Lose tells whichever modes are present. The car has to be registered through playerCarStarted
 * before its health events count.
 */
#include "game/modes/InGameManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/modes/ChallengeManagerIngame.h"
#include "game/modes/DerbyManager.h"
#include "game/modes/FallCarsMapGenerator.h"
#include "game/modes/InGameGUI.h"
#include "game/vehicle/gamemode/RCCGameController.h"
#include "game/vehicle/health_damage/CarHealth.h"

void InGameManager::Init() {
  RCCGameController::playerCarStarted().Add(
      this, [this](CarPhysicsController* car) { player = car->GetComponent<CarHealth>(); });
  CarHealthEvents::playerMaxHealthSet().Add(this, [this](float val, CarHealth* car) { SetMaxPlayerHealth(val, car); });
  CarHealthEvents::playerHealthChanged().Add(this, [this](float val, CarHealth* car) { UpdatePlayerHealth(val, car); });
}

void InGameManager::SetMaxPlayerHealth(float val, CarHealth* subj) {
  if (!subj || player.get() != subj) return;
  maxHealth = val;
  // A new maximum is also shown as the current health, so the bar starts full.
  UpdatePlayerHealth(val, subj);
}

void InGameManager::UpdatePlayerHealth(float val, CarHealth* subj) {
  if (!subj || player.get() != subj) return;
  if (!(maxHealth > 0.f)) {
    // Without a maximum there is no fraction to show, and an empty bar would lose the round.
    engine::Debug::LogWarning("[InGameManager] hit points reported before their maximum; not shown");
    return;
  }
  health = val;
  hpP = val / maxHealth;
  if (!gui) gui = InGameGUI::Instance();
  InGameGUI* g = gui.get();
  if (!g) return;
  if (g->hpFill) g->hpFill->SetFillAmount(hpP);
  if (g->hpPercent) g->hpPercent->SetText(std::to_string(static_cast<long>(std::lround(hpP * 100.f))));
  if (!g->hpIcons.empty()) {
    const int last = static_cast<int>(g->hpIcons.size()) - 1;
    hpIndex = std::clamp(static_cast<int>(hpP * static_cast<float>(last)), 0, last);
    if (g->hpIcon) g->hpIcon->sprite = g->hpIcons[static_cast<size_t>(hpIndex)];
  }
  const float fill = g->hpFill ? g->hpFill->fillAmount() : hpP;
  if (fill <= 0.f) isLose = true;
}

void InGameManager::Update() {
  if (!isLose) return;
  timer -= engine::Time::deltaTime();
  if (timer <= 0.f) {
    // `isLose` stays set, so the timer is pushed far ahead to keep Lose from firing again on the
    // next frame.
    timer = 10000.f;
    Lose();
  }
}

void InGameManager::Lose() {
  if (DerbyManager* d = DerbyManager::Instance()) d->Lose();
  if (ChallengeManagerIngame* c = ChallengeManagerIngame::Instance()) c->Lose();
  // False marks a defeat that was not a fall, so the event carries the live place.
  if (FallCarsMapGenerator* f = FallCarsMapGenerator::Instance()) f->Lose(false);
}
