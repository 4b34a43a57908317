/*
 * Times one challenge run and settles its result. Init picks the challenge and loads its best
 * time, Countdown sets isGame at GO, and Update advances the clock while it is set. Win or Lose
 * then clears isGame, so the first result stands and later calls return early.
 */
#include "game/modes/ChallengeManagerIngame.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/appflow/arenaloaders/SceneNames.h"
#include "game/modes/InGameGUI.h"
#include "game/modes/PlayerScript.h"
#include "game/modes/RoundReward.h"
#include "game/services/AnalyticsEventer.h"
#include "game/vehicle/gamemode/RCCGameController.h"

using engine::PlayerPrefs;

// Compares whole names and returns a 0-based index: "Track_4_2" gives 3.
int ChallengeManagerIngame::ChallengeOfScene(std::string_view scene) {
  for (int i = 0; i < kChallenges; ++i) {
    if (scene == SceneName(i)) return i;
  }
  return -1;
}

int ChallengeManagerIngame::StoredChallenge() {
  int i = PlayerPrefs::GetInt(ArenaScenes::kCurrentChallengeKey, 0);
  // A challenge's own level plays that challenge, however it was reached.
  int own = ChallengeOfScene(engine::SceneManager::GetActiveScene().name());
  // With 0 stored in level "Track_4_2", own is 3, which is written back and returned. A level that
  // is no challenge gives -1 and leaves the stored index to the range check below.
  if (own >= 0 && own != i) {
    engine::Debug::LogWarning("[ChallengeManagerIngame] stored challenge " + std::to_string(i + 1) + " in the level of challenge " +
                              std::to_string(own + 1) + "; playing challenge " + std::to_string(own + 1));
    PlayerPrefs::SetInt(ArenaScenes::kCurrentChallengeKey, own);
    return own;
  }
  if (i >= 0 && i < kChallenges) return i;
  engine::Debug::LogWarning("[ChallengeManagerIngame] stored challenge " + std::to_string(i) +
                            " is none of the " + std::to_string(kChallenges) + "; playing the first");
  return 0;
}

void ChallengeManagerIngame::Init() {
  RCCGameController::playerCarStarted().Add(this, [](CarPhysicsController* car) {
    car->gameObject()->AddComponent<PlayerScript>();
  });
  isGame = false;
  currentChallenge = StoredChallenge();
  // The fallback of 10000 seconds lets a normal first finish count as a new best.
  record = PlayerPrefs::GetFloat(RecordKey(currentChallenge), kNoRecord);
}

namespace {
void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

void ChallengeManagerIngame::Start() {
  gui = InGameGUI::Instance();
  if (InGameGUI* g = gui.get()) {
    Show(g->popupDerby, false);
    Show(g->popupChallenge, true);
    Show(g->loadingScreen, false);
  }
}

void ChallengeManagerIngame::Update() {
  if (!isGame) return;
  timer += engine::Time::deltaTime();
  if (InGameGUI* g = gui.get(); g && g->txtChallenge) g->txtChallenge->SetText(InGameGUI::ConvertTime(timer));
}

void ChallengeManagerIngame::Win() {
  if (!isGame) return;
  // Looks the GUI up again in case Start found none; the result is still settled without one.
  InGameGUI* g = gui.get() ? gui.get() : InGameGUI::Instance();
  if (g) {
    g->ShowWin();
    if (g->winTime) g->winTime->SetText(InGameGUI::ConvertTime(timer));
  }
  isGame = false;
  // Tells the kNoRecord value of 10000 from a real time, and so picks the first-finish or the
  // repeat reward.
  const bool first = record > 5000.f;  // no time stored yet
  PayRoundReward("ChallengeManagerIngame", first ? rewardFirst : rewardSecond, first ? goldFirst : goldSecond, true,
                 g ? g->winCoins.get() : nullptr, g ? g->winGold.get() : nullptr, g ? g->winCoinsX2.get() : nullptr);
  // Only a faster run is stored: against a best of 60 seconds, 55 replaces it and 65 does not.
  if (timer < record) PlayerPrefs::SetFloat(RecordKey(currentChallenge), timer);
  AnalyticsEventer::AddLog("Finish_challenge_" + std::to_string(currentChallenge + 1));
  if (g) {
    // Indexes are 0-based, so 14 is the last of 15; it has no next challenge and offers a restart
    // instead.
    const bool last = currentChallenge >= kChallenges - 1;
    Show(g->btnNextC, !last);
    Show(g->btnRestart, last);
  }
}

void ChallengeManagerIngame::Lose() {
  if (!isGame) return;
  InGameGUI* g = gui.get() ? gui.get() : InGameGUI::Instance();
  if (g) {
    g->ShowLose();
    if (g->loseTime) g->loseTime->SetText(InGameGUI::ConvertTime(timer));
    // Nothing is paid: the popup shows the lose figure for the double-reward button to pay once.
    if (g->loseCoins) g->loseCoins->SetText(std::to_string(rewardLose));
    if (g->loseGold) g->loseGold->SetText("0");
    InGameGUI::LayoutResultLabels(g->loseCoins.get(), g->loseGold.get());
  }
  isGame = false;
  AnalyticsEventer::AddLog("Lose_challenge_" + std::to_string(currentChallenge + 1));
}
