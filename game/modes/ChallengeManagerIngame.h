#pragma once
// The time-trial challenge in its level: runs the clock from GO, keeps the best time of each challenge
// and pays the finish; a loss zone or the wrecked car ends the run as a loss.
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/foundation/utils/singletons/ComponentSingleton.h"

class InGameGUI;

class ChallengeManagerIngame : public Common::Utils::ComponentSingleton<ChallengeManagerIngame> {
 public:
  static constexpr int kChallenges = 15;
  static constexpr float kNoRecord = 10000.f;
  // Stored best time of challenge `index` (0-based), in seconds.
  static std::string RecordKey(int index) { return "Challenge" + std::to_string(index) + "_Record"; }
  // The level of challenge `index`: "Track_" + (index + 1) + "_2".
  static std::string SceneName(int index) { return "Track_" + std::to_string(index + 1) + "_2"; }
  // The challenge whose level `scene` is, or -1.
  static int ChallengeOfScene(std::string_view scene);
  // The challenge being played: the active level's own when it is a challenge level (stored again when
  // the stored one differs), else the stored one, else the first when the stored index names none.
  static int StoredChallenge();

  bool isGame = false;
  float timer = 0.f;
  engine::Ref<InGameGUI> gui;
  int currentChallenge = 0;
  float record = kNoRecord;
  int rewardFirst = 15;
  int rewardSecond = 5;
  int rewardLose = 1;
  int goldFirst = 1;
  int goldSecond = 0;

  void StartGame() { isGame = true; }
  void Win();
  void Lose();

  void Start() override;
  void Update() override;
  std::string_view TypeName() const override { return "ChallengeManagerIngame"; }

 protected:
  void Init() override;
};
