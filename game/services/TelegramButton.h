#pragma once
// The messenger-channel button: opens the makers' channel and pays a one-time reward for the first
// visit, about a second after the click. The reward is stored as paid only once a receiver took it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIWidget.h"

class TelegramButton : public engine::Component {
 public:
  static inline engine::Ref<TelegramButton> Instance;
  static engine::Event<int>& GlobalGiveRewardEvent();

  std::string ruURL, otherURL;
  engine::Ref<engine::UILabel> mainLabel, rewardLabel;
  engine::Ref<engine::Text> mainText, rewardText;
  int rewardValue = 500;
  int rewardDelay = 1;
  engine::Event<int> giveRewardEvent;
  bool rewardEarned = false;
  bool routineIsStarted = false;
  std::string tgRewardPrefName = "Reward_Tg_url";

  void OnClick();
  void UpdateButtonView();

  void Awake() override;
  std::string_view TypeName() const override { return "TelegramButton"; }

 private:
  engine::Routine RewardWait();
};

// A receiver for the button's reward event that only writes the value to the log.
class CustomReward : public engine::Component {
 public:
  void GiveCustomReward(int value);
  std::string_view TypeName() const override { return "CustomReward"; }
};
