/*
 * Drives a ScoreCounter on a built car and checks what a combo is worth, how the canvas shows it
 * and what reaches GameData. Points come from direct CrashScore calls or from the drift and flight
 * flags that Stunt sets, and gather in one running combo with a multiplier. About three seconds
 * without a new action end the combo: above ten points it is paid at twice its points in money and
 * experience, otherwise it is dropped. The fixture notes both balances before each test acts, and
 * most checks are made against those.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Loop.h"
#include "engine/core/Text.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/garage/TopBar.h"
#include "game/modes/trickscore/PreviousScore.h"
#include "game/modes/trickscore/ScoreCanvas.h"
#include "game/modes/trickscore/ScoreCounter.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/health_damage/CarHealth.h"
#include "scenes/cars/DamageCar.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PhysicsTestUtil.h"

namespace {

using namespace engine;
using scoretype = ScoreCanvas::scoretype;

// Holds the car's drift and flight flags as the test wants them, after the controller has set its own.
class Stunt : public Component {
 public:
  bool drift = false, air = false;
  // The flags are written again on every physics step, because the controller sets the same ones
  // and a single write would not last.
  void FixedUpdate() override {
    auto* car = GetComponent<CarPhysicsController>();
    if (!car) return;  // a wrecked car loses its controller
    car->driftingNow = drift;
    car->airtimeNow = air;
  }
};

class TrickScoreTest : public engine::test::EngineTest {
 protected:
  // The car resources are registered before BuildCar, and the canvas exists before the
  // ScoreCounter that reports to it. Stunt and the counter go on after the car is built, since
  // Stunt looks up the car's controller.
  void SetUp() override {
    EngineTest::SetUp();
    scenes::cars::RegisterCarResources();
    engine::test::Ground(400.f);
    MakeCanvas();
    GameObject* car = GameObject::Create("Sedan");
    car->transform()->SetPosition({0, 1, 0});
    scenes::cars::BuildCar(*car, {}, [](GameObject& g) -> engine::CarController* {
      auto* c = g.AddComponent<CarPhysicsController>();
      // With the engine off the car doesn't drive away, which leaves the scoring to the test's own
      // calls and flags.
      c->runEngineAtAwake = false;
      return c;
    });
    stunt = car->AddComponent<Stunt>();
    counter = car->AddComponent<ScoreCounter>();
    health = car->GetComponent<CarHealth>();
    Seconds(0.1f);
    // Read after the short settling time, so the tests can check differences and need not know the
    // starting balance.
    money0 = GameData::Money();
    exp0 = GameData::TotalExp();
  }
  // Wires by hand the parts that ScoreCanvas uses. The reward and the previous-score popup hang
  // from the root, not from the Combo box, so hiding the box by its scale leaves them visible.
  void MakeCanvas() {
    GameObject* root = GameObject::Create("ScoreCanvas");
    auto* c = root->AddComponent<ScoreCanvas>();
    GameObject* box = GameObject::Create("Combo", root->transform());
    c->ui_container = box->transform();
    c->Title = GameObject::Create("Title", box->transform())->AddComponent<Text>();
    c->Score = GameObject::Create("Score", box->transform())->AddComponent<Text>();
    c->Multiplicator = GameObject::Create("Multiplicator", box->transform())->AddComponent<Text>();
    c->timerImage = GameObject::Create("Timer", box->transform())->AddComponent<Slider>();
    GameObject* reward = GameObject::Create("MoneyReward", root->transform());
    c->MoneyReward = reward->AddComponent<Animator>();
    c->MoneyRewardText = reward->AddComponent<Text>();
    GameObject* popup = GameObject::Create("PreviousScore", root->transform());
    auto* prev = popup->AddComponent<PreviousScore>();
    prev->title = GameObject::Create("Title", popup->transform())->AddComponent<Text>();
    prev->score = GameObject::Create("Score", popup->transform())->AddComponent<Text>();
    c->PreviousScore = prev;
    canvas = c;
  }
  // Rounds the time to whole fixed steps and makes each frame exactly one step long, so a run
  // repeats with the same timing. With a step of 0.02 s, for example, 0.3 s is 15 frames.
  static void Seconds(float s) {
    int steps = static_cast<int>(std::lround(s / Time::fixedDeltaTime()));
    for (int i = 0; i < steps; ++i) Loop::StepFrame(Time::fixedDeltaTime());
  }
  // The box's scale, not its active flag, tells whether the combo is on screen.
  bool ComboShown() const { return canvas->ui_container->localScale().x == 1.f; }
  std::string ComboText() const { return canvas->Score->text() + " " + canvas->Multiplicator->text(); }
  GameObject* Popup() const { return canvas->PreviousScore->gameObject(); }

  Stunt* stunt = nullptr;
  ScoreCounter* counter = nullptr;
  CarHealth* health = nullptr;
  ScoreCanvas* canvas = nullptr;
  float money0 = 0, exp0 = 0;
};

TEST_F(TrickScoreTest, ComboIsPaidAtTwiceItsPointsAndThePopupShowsThePoints) {
  GameObject* bar = CreateUiObject("TopBar");
  auto* top = bar->AddComponent<TopBar>();
  top->MoneyValue = GameObject::Create("Money", bar->transform())->AddComponent<Text>();
  top->currencyParent = RectOf(bar);
  counter->CrashScore(125.f);
  // Longer than the quarter second between actions, so the second crash lifts the multiplier to X2
  // and the points reach 250.
  Seconds(0.3f);
  counter->CrashScore(125.f);
  EXPECT_TRUE(ComboShown());
  EXPECT_EQ(ComboText(), "250 X2");
  EXPECT_FALSE(PlayerPrefs::HasKey("SavedValues")) << "nothing paid yet";
  // Outlasts the combo's 3 s timer, which ends the combo and triggers the payment.
  Seconds(3.2f);
  EXPECT_FLOAT_EQ(GameData::Money() - money0, 500.f) << "twice the points, whatever the multiplier";
  EXPECT_FLOAT_EQ(GameData::TotalExp() - exp0, 500.f);
  EXPECT_FLOAT_EQ(counter->MoneyScore, 500.f);
  EXPECT_FLOAT_EQ(counter->SPscore, 500.f);
  // The reward label shows the 250 points, not the 500 that were paid.
  EXPECT_EQ(canvas->MoneyRewardText->text(), "250");
  EXPECT_TRUE(canvas->MoneyReward->IsInState("MoneyAnim"));
  EXPECT_FALSE(ComboShown());
  EXPECT_TRUE(PlayerPrefs::HasKey("SavedValues")) << "paid money is saved at once";
  EXPECT_EQ(top->MoneyValue->text(), engine::text::FormatNumber(GameData::Money(), "0")) << "the top bar shows it";
  EXPECT_EQ(GameData::BestCombo(), 2);
  // The crash statistics use undoubled points: 125 + 125 for the total, and the larger single
  // crash for the best.
  EXPECT_EQ(GameData::TotalCrashScore(), 250);
  EXPECT_EQ(GameData::BestCrash(), 125);
  Seconds(4.f);
  EXPECT_FLOAT_EQ(GameData::Money() - money0, 500.f) << "a combo is paid once";
}

TEST_F(TrickScoreTest, ASecondCrashRaisesTheMultiplierOnlyAfterAQuarterSecond) {
  struct Case {
    // Seconds between the two crashes, one on each side of the 0.25 s limit. The points add up to
    // 200 either way; only the multiplier differs.
    float gap;
    const char* combo;
  } cases[] = {{0.2f, "200 X1"}, {0.3f, "200 X2"}};
  for (const Case& c : cases) {
    // Both cases share one car and canvas. Without the reset and the Hide(), the second case would
    // start with 200 points running and a popup already open.
    counter->ResetScore();
    canvas->PreviousScore->Hide();
    counter->CrashScore(100.f);
    EXPECT_FALSE(Popup()->activeSelf()) << "a crash that starts a combo shows no popup";
    Seconds(c.gap);
    counter->CrashScore(100.f);
    EXPECT_EQ(ComboText(), c.combo) << c.gap;
    EXPECT_TRUE(Popup()->activeSelf());
    // The popup carries the points of one crash, not the combo's 200.
    EXPECT_EQ(canvas->PreviousScore->score->text(), "100");
    EXPECT_EQ(canvas->PreviousScore->title->text(), ScoreCanvas::TitleOf(scoretype::crash));
  }
}

// At ten points a second the total goes 8, 20 after two seconds of drift, 40 after two of flight,
// and 55 after 1.5 more of drift. The half second on the road earns nothing.
TEST_F(TrickScoreTest, DriftAndFlightEarnTenPointsASecondAndANewActionAfterAPauseRaisesTheMultiplier) {
  stunt->drift = true;
  Seconds(0.8f);
  EXPECT_FALSE(ComboShown()) << "8 points: not shown yet";
  Seconds(1.2f);
  EXPECT_TRUE(ComboShown());
  EXPECT_EQ(ComboText(), "20 X1");
  EXPECT_EQ(canvas->Title->text(), ScoreCanvas::TitleOf(scoretype::drift));
  // Straight from drifting into the air: the same combo, the same multiplier.
  stunt->drift = false;
  stunt->air = true;
  Seconds(2.f);
  EXPECT_EQ(ComboText(), "40 X1");
  EXPECT_EQ(canvas->PreviousScore->score->text(), "20") << "the drift's points pop up as it ends";
  EXPECT_EQ(canvas->PreviousScore->title->text(), ScoreCanvas::TitleOf(scoretype::drift));
  // Half a second on the road, then drifting again: a new action after a pause.
  stunt->air = false;
  Seconds(0.5f);
  EXPECT_NEAR(canvas->timerImage->value(), (3.f - 0.5f) / 3.f, 0.01f) << "the combo timer runs down";
  stunt->drift = true;
  Seconds(1.5f);
  EXPECT_EQ(ComboText(), "55 X2");
  stunt->drift = false;
  Seconds(3.2f);
  // 55 points paid twice over; the tolerance is for points summed in many small float steps.
  EXPECT_NEAR(GameData::Money() - money0, 110.f, 0.01f);
  EXPECT_EQ(GameData::BestCombo(), 2);
}

// Eight points run out unpaid after the 3 s timer, yet their multiplier of 1 is still recorded as
// the best combo.
TEST_F(TrickScoreTest, AComboOfTenPointsOrLessIsDroppedButCountsForTheBestCombo) {
  counter->CrashScore(8.f);
  Seconds(3.2f);
  EXPECT_FLOAT_EQ(GameData::Money(), money0);
  EXPECT_EQ(GameData::BestCombo(), 1);
  EXPECT_FALSE(ComboShown());
}

TEST_F(TrickScoreTest, CrashAddsItsWholePointsToTheLifetimeScoreAndLogsTheDamage) {
  counter->CrashScore(12.7f);
  // The fraction is cut off, not rounded, as 12.7 would otherwise give 13; the log line keeps the
  // full value.
  EXPECT_EQ(GameData::TotalCrashScore(), 12);
  EXPECT_EQ(GameData::BestCrash(), 12);
  EXPECT_TRUE(log.Contains("[ScoreCounter].CrashScore(12.7)"));
}

TEST_F(TrickScoreTest, AWreckedCarNeitherScoresNorPaysItsRunningCombo) {
  counter->CrashScore(100.f);
  health->WreckCar();
  // Adds nothing after the wreck, so the crash total below stays at the first 100.
  counter->CrashScore(100.f);
  stunt->drift = true;
  Seconds(1.f);
  stunt->drift = false;
  // Together with the second before it, this outlasts the combo timer, so the 100 points pending
  // at the wreck would have been paid by now.
  Seconds(4.f);
  EXPECT_FLOAT_EQ(GameData::Money(), money0);
  EXPECT_EQ(GameData::TotalCrashScore(), 100);
}

}  // namespace
