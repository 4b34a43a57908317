#include "game/modes/ChallengeManagerIngame.h"

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/appflow/arenaloaders/SceneNames.h"
#include "game/modes/PlayerScript.h"
#include "game/services/AnalyticsEventer.h"
#include "game/vehicle/gamemode/RCCGameController.h"

using engine::PlayerPrefs;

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
  record = PlayerPrefs::GetFloat(RecordKey(currentChallenge), kNoRecord);
}

void ChallengeManagerIngame::Start() {}

void ChallengeManagerIngame::Update() {
  if (!isGame) return;
  timer += engine::Time::deltaTime();
}

void ChallengeManagerIngame::Win() {
  if (!isGame) return;
  isGame = false;
  bool first = record > 5000.f;  // no time stored yet
  int coins = first ? rewardFirst : rewardSecond;
  int crystals = first ? goldFirst : goldSecond;
  (void)coins;
  (void)crystals;
  if (timer < record) PlayerPrefs::SetFloat(RecordKey(currentChallenge), timer);
  AnalyticsEventer::AddLog("Finish_challenge_" + std::to_string(currentChallenge + 1));
}

void ChallengeManagerIngame::Lose() {
  if (!isGame) return;
  isGame = false;
  AnalyticsEventer::AddLog("Lose_challenge_" + std::to_string(currentChallenge + 1));
}
