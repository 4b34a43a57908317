#pragma once
// The trick HUD of a free-mode map: the running combo with its multiplier and timer bar, the last
// action's points (the popup), and the money and coin rewards. Scorers reach it through the static
// calls; a map without the canvas shows nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class PreviousScore;

class ScoreCanvas : public engine::Component {
 public:
  enum class scoretype { drift = 0, crash = 1, airtime = 2, barrelroll = 3, flip = 4, launchspeed = 5 };

  static inline engine::Ref<ScoreCanvas> _scoreCanvas;
  static inline engine::Ref<engine::GameObject> Instance;

  engine::Ref<engine::Text> Title, Score, Multiplicator;
  engine::Ref<engine::Transform> ui_container;  // the combo box, hidden by scale 0
  engine::Ref<engine::Slider> timerImage;
  engine::Ref<engine::Animator> MoneyReward;
  engine::Ref<engine::Text> MoneyRewardText;
  engine::Ref<::PreviousScore> PreviousScore;
  engine::Ref<engine::Animator> coinRewardAnimator;
  engine::Ref<engine::Text> coinRewardText;

  // Title of an action kind; `launchspeed` has one only in the popup.
  static std::string TitleOf(scoretype type);

  static void ShowScore(float score, scoretype type, int multiplicator, float timeLeft);
  static void ShowLastActionScore(float score, scoretype type);
  static void UpdateComboTimer(float time);
  static void HideScore();
  static void ShowMoneyReward(float reward);
  static void ShowCoinReward(float reward);
  void HideUI();

  void Awake() override;
  void Start() override { HideUI(); }
  void OnDestroy() override;
  std::string_view TypeName() const override { return "ScoreCanvas"; }
};
