/*
 * Feeds the combo once per physics step: FixedUpdate tries drift before flight, hands the step
 * time to Action, and otherwise lets delay2continue grow until ResetScore ends the combo.
 * CrashScore is called from outside and shares the points, the multiplier and both clocks with
 * that loop. While the car is wrecked, all three paths return early, so an open combo is neither
 * fed nor paid.
 */
#include "game/modes/trickscore/ScoreCounter.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/health_damage/CarHealth.h"

using scoretype = ScoreCanvas::scoretype;

void ScoreCounter::Start() {
  _carHealth = GetComponent<CarHealth>();
  _carControllerV3 = GetComponent<CarPhysicsController>();
  reseted = true;
  SPscore = 0.f;
  MoneyScore = 0.f;
}

bool ScoreCounter::Wrecked() const {
  CarHealth* health = _carHealth.get();
  return health && health->IsCarWrecked();
}

void ScoreCounter::FixedUpdate() {
  if (Wrecked()) return;
  const float dt = engine::Time::fixedDeltaTime();
  if (crash_delay) {
    crash_delay_long += dt;
    // The clock stops here at about 0.75 s, which still satisfies the 0.25 s gap that CrashScore
    // tests.
    if (crash_delay_long >= crash_delay_refreshTime) crash_delay = false;
  }
  CarPhysicsController* car = _carControllerV3.get();
  if (car && car->driftingNow) {
    Action(scoretype::drift, dt);
  } else if (car && car->airtimeNow) {
    Action(scoretype::airtime, dt);
  } else if (delay2continue >= delay2continue_refreshTime) {
    ResetScore();
  } else {
    delay2continue += dt;
    // After 1 s of pause the bar gets (3 - 1) / 3, about 0.67.
    ScoreCanvas::UpdateComboTimer((delay2continue_refreshTime - delay2continue) / delay2continue_refreshTime);
  }
}

void ScoreCounter::Action(scoretype kind, float dt) {
  reseted = false;
  if (crash_delay) return;
  if (lastScoretype != kind) {
    lastScore = currActionScore;
    if (lastScore > kShownPoints) ScoreCanvas::ShowLastActionScore(lastScore, lastScoretype);
    lastScoretype = kind;
    currActionScore = 0.f;
    // Only a change of kind after at least 0.2 s of pause raises the multiplier; going straight
    // from drift into flight finds delay2continue at 0 and leaves it alone.
    if (delay2continue >= multiplicator_step) ++multiplicator;
  }
  delay2continue = 0.f;
  score += kPointsPerSecond * dt;
  currActionScore += kPointsPerSecond * dt;
  if (currActionScore > kShownPoints) {
    // At 10 points a second an action needs just over one second to be shown, and a combo never
    // appears as X0.
    if (multiplicator == 0) multiplicator = 1;
    ScoreCanvas::ShowScore(score, lastScoretype, multiplicator, 1.f);
  }
}

void ScoreCounter::CrashScore(float damage) {
  if (Wrecked()) return;
  reseted = false;
  engine::Debug::Log("[ScoreCounter].CrashScore(" + engine::text::ToString(damage) + ")");
  delay2continue = 0.f;
  const int whole = static_cast<int>(damage);
  GameData::SetTotalCrashScore(GameData::TotalCrashScore() + whole);
  if (whole > GameData::BestCrash()) GameData::SetBestCrash(whole);
  currActionScore = damage;
  score += damage;
  if (multiplicator > 0) {
    if (crash_delay_long >= kCrashGapForMultiplier) ++multiplicator;
    ScoreCanvas::ShowScore(score, lastScoretype, multiplicator, 1.f);
    ScoreCanvas::ShowLastActionScore(damage, scoretype::crash);
  } else {
    multiplicator = 1;
    ScoreCanvas::ShowScore(score, scoretype::crash, 1, 1.f);
  }
  crash_delay = true;
  crash_delay_long = 0.f;
}

void ScoreCounter::ResetScore() {
  // FixedUpdate calls this on every idle step once the pause is over, so the flag keeps the payout
  // to one per combo.
  if (reseted || Wrecked()) return;
  if (score > kShownPoints) {
    // Paid at twice the points, whatever the multiplier; the popup shows the points themselves.
    const float paid = 2.f * score;
    SPscore += paid;
    MoneyScore += paid;
    GameData::SetMoney(GameData::Money() + paid);
    GameData::SetTotalExp(GameData::TotalExp() + paid);
    ScoreCanvas::ShowMoneyReward(score);
    GameData::Save(false);
  }
  ScoreCanvas::HideScore();
  lastScore = 0.f;
  reseted = true;
  if (multiplicator > GameData::BestCombo()) GameData::SetBestCombo(multiplicator);
  multiplicator = 0;
  currActionScore = 0.f;
  score = 0.f;
  crash_delay = false;
}
