#pragma once
// The panel a derby map opens with: a derby trial's number, computer cars and unwon reward, or the
// free-for-all choice of one to three computer cars. The car stands still until the start.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class StartDerbyPanel : public engine::Component {
 public:
  engine::Ref<engine::Text> TitleText, enemiesCountText;
  engine::Ref<engine::GameObject> ChangeEnemiesCountThings;  // holds the minus and plus buttons
  engine::Ref<engine::Button> minusEnemyButton, plusEnemyButton;
  engine::Ref<engine::GameObject> TrialThings;  // the reward line of an unwon trial
  engine::Ref<engine::Text> RewardText;
  engine::Vector2 bottomPosition, upperPosition;  // of the count text

  void MinusEnemyButtonClick();
  void PlusEnemyButtonClick();
  void StartDerby();
  void Hide();

  void Start() override;
  std::string_view TypeName() const override { return "StartDerbyPanel"; }

 private:
  void ChangePosition(bool isUpper);
  void SetCount(int count);
};
