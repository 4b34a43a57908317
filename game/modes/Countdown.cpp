/*
 * Runs two coroutines in turn. CD, started from Init, clears the loading cover and either shows
 * the bots chooser or goes straight to CallCD2; CD2 shows the digits, starts the mode managers and
 * removes the countdown.
 */
#include "game/modes/Countdown.h"

#include "engine/core/GameObject.h"
#include "game/modes/ChallengeManagerIngame.h"
#include "game/modes/DerbyManager.h"
#include "game/modes/FallCarsMapGenerator.h"
#include "game/modes/FreeRideManager.h"
#include "game/modes/InGameGUI.h"
#include "game/services/AdsLocker.h"
#include "game/vehicle/gamemode/MobileButtons.h"

namespace {
constexpr float kStep = 1.f;  // game seconds per digit

void On(const engine::Ref<engine::GameObject>& g) {
  if (g) g->SetActive(true);
}
}  // namespace

void Countdown::Init() { StartCoroutine(CD()); }

void Countdown::Start() {
  gui = InGameGUI::Instance();
  mui = engine::FindObjectOfType<MobileButtons>();
  if (mui) mui->gameObject()->SetActive(false);
}

engine::Routine Countdown::CD() {
  co_await engine::NextFrame{};
  DerbyManager* derby = DerbyManager::Instance();
  if (derby || FallCarsMapGenerator::Instance()) {
    co_await engine::WaitForSeconds{kStep};
    if (InGameGUI* g = InGameGUI::Instance(); g && g->loadingScreen) g->loadingScreen->SetActive(false);
  }
  if (AdsLocker* ads = AdsLocker::Instance.get()) ads->ShowIntBanner();
  InGameGUI* g = InGameGUI::Instance();
  // Fetched again because the manager found before the wait may be gone by now.
  derby = DerbyManager::Instance();
  if (derby && derby->isDerby) {
    if (g && g->popupBots) g->popupBots->SetActive(true);
    // The digits stay unstarted here until DerbyManager::SetBotsAndStart calls CallCD2.
    co_return;
  }
  if (g && g->popupBots) g->popupBots->SetActive(false);
  CallCD2();
}

void Countdown::CallCD2() {
  // The flag is set before the routine starts, so a second call can't run the digits twice.
  if (cd2Started_) return;
  cd2Started_ = true;
  StartCoroutine(CD2());
}

engine::Routine Countdown::CD2() {
  co_await engine::NextFrame{};
  On(c3);
  co_await engine::WaitForSeconds{kStep};
  On(c2);
  co_await engine::WaitForSeconds{kStep};
  On(c1);
  co_await engine::WaitForSeconds{kStep};
  On(go);
  // Reached three game seconds after the 3 appears, one per digit. The driving buttons return only
  // after the managers have started.
  StartGame();
  if (mui) mui->gameObject()->SetActive(true);
  // Last: switching the countdown off ends this routine.
  gameObject()->SetActive(false);
}

void Countdown::StartGame() {
  if (DerbyManager* d = DerbyManager::Instance()) d->StartGame();
  if (FallCarsMapGenerator* f = FallCarsMapGenerator::Instance()) f->StartGame();
  if (ChallengeManagerIngame* c = ChallengeManagerIngame::Instance()) c->isGame = true;
  if (FreeRideManager* f = FreeRideManager::Instance()) f->StartGame();
}
