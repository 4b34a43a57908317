/*
 * Gives scorers static calls that find the live canvas through _scoreCanvas, which Awake sets and
 * OnDestroy clears. Each call returns quietly when there is no canvas, and each widget is tested
 * on its own, so a partly wired canvas still shows the rest. The combo box is shown and hidden by
 * scale alone, so ShowScore must set it back to one after HideUI.
 */
#include "game/modes/trickscore/ScoreCanvas.h"

#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "engine/locale/Localization.h"
#include "game/modes/trickscore/PreviousScore.h"

std::string ScoreCanvas::TitleOf(scoretype type) {
  switch (type) {
    case scoretype::drift: return engine::Localization::Text("scores_drift");
    case scoretype::crash: return engine::Localization::Text("scores_crash");
    case scoretype::airtime: return engine::Localization::Text("scores_airtime");
    case scoretype::barrelroll: return "BARREL ROLL!";
    case scoretype::flip: return "FLIP!";
    case scoretype::launchspeed: return engine::Localization::Text("scores_launch");
  }
  // Reached only by a value outside the six kinds, which gets an empty title.
  return {};
}

void ScoreCanvas::Awake() {
  _scoreCanvas = this;
  Instance = gameObject();
}

void ScoreCanvas::OnDestroy() {
  // Clears the statics only if they still point here, so a canvas that registered later is not
  // unhooked by the end of an older one.
  if (_scoreCanvas.get() == this) {
    _scoreCanvas = nullptr;
    Instance = nullptr;
  }
}

void ScoreCanvas::HideUI() {
  if (ui_container) ui_container->SetLocalScale(engine::Vector3::zero);
}

void ScoreCanvas::ShowScore(float score, scoretype type, int multiplicator, float timeLeft) {
  ScoreCanvas* c = _scoreCanvas.get();
  if (!c) return;
  // The combo box keeps its title for a launch: it names the action the combo is made of.
  if (c->Title && type != scoretype::launchspeed) c->Title->SetText(TitleOf(type));
  if (c->Score) c->Score->SetText(engine::text::FormatNumber(score, "0"));
  // A multiplicator of 3 reads "X3".
  if (c->Multiplicator) c->Multiplicator->SetText("X" + std::to_string(multiplicator));
  if (c->ui_container) c->ui_container->SetLocalScale(engine::Vector3::one);
  UpdateComboTimer(timeLeft);
}

void ScoreCanvas::ShowLastActionScore(float score, scoretype type) {
  ScoreCanvas* c = _scoreCanvas.get();
  if (c && c->PreviousScore) c->PreviousScore->ShowPrevScore(score, type);
}

void ScoreCanvas::UpdateComboTimer(float time) {
  ScoreCanvas* c = _scoreCanvas.get();
  // The bar takes the share of time left, not seconds: ScoreCounter passes 1 for a fresh combo and
  // smaller values as the pause runs.
  if (c && c->timerImage) c->timerImage->SetValue(time);
}

void ScoreCanvas::HideScore() {
  if (ScoreCanvas* c = _scoreCanvas.get()) c->HideUI();
}

void ScoreCanvas::ShowMoneyReward(float reward) {
  ScoreCanvas* c = _scoreCanvas.get();
  if (!c) return;
  if (c->MoneyReward) c->MoneyReward->Play("MoneyAnim");
  if (c->MoneyRewardText) c->MoneyRewardText->SetText(engine::text::FormatNumber(reward, "0"));
}

void ScoreCanvas::ShowCoinReward(float reward) {
  ScoreCanvas* c = _scoreCanvas.get();
  if (!c) return;
  if (c->coinRewardAnimator) c->coinRewardAnimator->Play("CoinAnim");
  if (c->coinRewardText) c->coinRewardText->SetText("+ " + engine::text::FormatNumber(reward, "0"));
}
