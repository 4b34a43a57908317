#pragma once
// The derby's result panel: the money and experience earned in the level (the car's trick score and
// the derby pay, twice 200 per wrecked computer car plus the round's seconds), the first win of a derby
// trial at twice its reward, and a rewarded video that pays it all once more. Paid and saved when shown.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class GameOverPanel : public engine::Component {
 public:
  static inline engine::Ref<GameOverPanel> Instance;
  static constexpr float kPayPerWreck = 200.f;

  engine::Ref<engine::GameObject> RetryButton, ContinueButton;  // the continue button may be absent
  engine::Ref<engine::Text> RewardMoneyText, RewardSPText, DoubledMoneyText, DoubledSPText;
  engine::Ref<engine::GameObject> DoubleRewardButton, DoubledRewardText;
  engine::Ref<engine::Text> TitleText;  // may be absent
  bool RewardDoubled = false;
  float moneyReward = 0.f;
  float spReward = 0.f;

  bool shown() const { return shown_; }
  // Opens the panel once: pays the level's reward and saves; later calls do nothing.
  void Show(bool win);
  void Hide();
  void MenuButton();
  void RestartButton();
  void DoubleReward();
  void NextTrial();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "GameOverPanel"; }

 private:
  void RewardEarned();
  void ShowRewards(float factor);
  bool shown_ = false;
};
