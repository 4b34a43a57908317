/*
 * Checks how a crash test result becomes stars, a stored best and made-up statistics, and how the
 * end panel shows them. The first fixture calls the rule functions directly and reads what they
 * store back through PlayerPrefs. The second builds a panel with three star images and checks its
 * words, colours and result lines. The tests expect a missing key to read 0 and the session
 * counter to start from nothing, so they depend on a store that is empty when each begins.
 */
#include "game/crashtests/ui/CrashTestRules.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/math/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/crashtests/ui/GameEndPanel.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace crashtests;

class CrashTestRulesTest : public engine::test::EngineTest {};

TEST_F(CrashTestRulesTest, StarsCutTheResultThenDivideInWholeNumbers) {
  struct Case {
    float result;
    int step, stars;
  } cases[] = {{69.9f, 70, 0}, {70.f, 70, 1}, {209.f, 70, 2}, {210.f, 70, 3}, {300.f, 70, 3}, {49.9f, 50, 0},
               {50.f, 50, 1}, {199.9f, 50, 3}, {149.9f, 50, 2}, {197.f, 66, 2}, {198.f, 66, 3}, {3.f, 4, 0},
               {11.f, 4, 2},  {12.f, 4, 3},   {13.f, 4, 3},    {0.f, 70, 0},   {-20.f, 70, 0}};
  // The result is cut first and then divided without remainder: 69.9 becomes 69, and 69 / 70 is 0.
  // 197 / 66 gives 2 while 198 / 66 gives 3. 300 / 70 would be 4 and is capped at 3, and -20 / 70
  // gives 0.
  for (const Case& c : cases) EXPECT_EQ(StarsFor(c.result, c.step), c.stars) << c.result << " / " << c.step;
}

TEST_F(CrashTestRulesTest, BestIsStoredOnlyWhenStrictlyGreater) {
  EXPECT_TRUE(StoreBestIfGreater("RampImpactSpeed", 150.5f));
  EXPECT_FALSE(StoreBestIfGreater("RampImpactSpeed", 150.5f));
  EXPECT_FALSE(StoreBestIfGreater("RampImpactSpeed", 120.f));
  // 150.9 replaces 150.5 although both are 150 once cut, so the comparison uses the full float and
  // the cutting comes later, when the best is read.
  EXPECT_TRUE(StoreBestIfGreater("RampImpactSpeed", 150.9f));
  EXPECT_FLOAT_EQ(ReadBestFloat("RampImpactSpeed"), 150.9f);
  EXPECT_EQ(Whole(ReadBestFloat("RampImpactSpeed")), 150);
  EXPECT_TRUE(StoreBestIfGreater("WallsCrashed", 5));
  EXPECT_FALSE(StoreBestIfGreater("WallsCrashed", 5));
  EXPECT_EQ(ReadBestInt("WallsCrashed"), 5);
  EXPECT_EQ(ReadBestInt("CrashTestWallMaxSpeed"), 0) << "missing reads 0";
}

TEST_F(CrashTestRulesTest, FakeStatisticsStayInsideTheirBands) {
  // At speed 0 the draw has no effect and both values are exact.
  FakeStats zero = DrawFakeStats(0.f);
  EXPECT_EQ(zero.deformation, 0.f);
  EXPECT_EQ(zero.survival, 100.f);
  // The values are random, so many draws are needed to test the limits. At 50 the deformation of
  // 15 to 85 amounts to 0.3 to 1.7 times the speed. At 334 even the factor 0.3 gives 100.2, so
  // each draw ends at the cap of 100.
  for (int i = 0; i < 500; ++i) {
    FakeStats s = DrawFakeStats(50.f);
    EXPECT_GE(s.deformation, 15.f - 1e-3f);
    EXPECT_LE(s.deformation, 85.f + 1e-3f);
    EXPECT_GE(s.survival, 25.f - 1e-3f);
    EXPECT_LE(s.survival, 75.f + 1e-3f);
    EXPECT_EQ(DrawFakeStats(200.f).survival, 0.f);
    EXPECT_EQ(DrawFakeStats(334.f).deformation, 100.f);
  }
}

TEST_F(CrashTestRulesTest, GeneralFloatKeepsSevenDigitsWithoutTrailingZeros) {
  EXPECT_EQ(GeneralFloat(42.5f), "42.5");
  EXPECT_EQ(GeneralFloat(100.f), "100");
  EXPECT_EQ(GeneralFloat(0.f), "0");
  // The seven digits are counted over the whole number, so two before the point leave five after
  // it.
  EXPECT_EQ(GeneralFloat(33.333333f), "33.33333");
}

TEST_F(CrashTestRulesTest, SessionCounterRisesByOne) {
  CountFinishedLevel();
  CountFinishedLevel();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SessionLevelsCompleted"), 2);
}

class GameEndPanelTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::GameObject* g = engine::CreateUiObject("EndPanel");
    panel = g->AddComponent<GameEndPanel>();
    panel->StarsResultText = g->AddComponent<engine::Text>();
    panel->CurrAndBestResultText = engine::CreateUiObject("Result", g->transform())->AddComponent<engine::Text>();
    panel->emptyStar = engine::Sprite::Create("empty");
    panel->fullStar = engine::Sprite::Create("full");
    for (int i = 0; i < 3; ++i) {
      auto* img = engine::CreateUiObject("Star", g->transform())->AddComponent<engine::Image>();
      // The images start with the empty sprite, and Full() recognises a filled star by the sprite
      // name "full".
      img->sprite = panel->emptyStar;
      panel->StarsImages.emplace_back(img);
    }
  }
  int Full() const {
    int n = 0;
    for (auto& s : panel->StarsImages) n += s->spriteName() == "full";
    return n;
  }
  GameEndPanel* panel = nullptr;
};

TEST_F(GameEndPanelTest, RatingWordsAndColoursByStars) {
  struct Case {
    int stars;
    const char* word;
    engine::Color colour;
  } cases[] = {{0, "not successfull", {1, 0, 0, 1}},
               {1, "poor", {1, 0, 0, 1}},
               {2, "good", {1, 0.92156863f, 0.015686275f, 1}},
               {3, "excellent", {0, 1, 0, 1}}};
  for (const Case& c : cases) {
    panel->SetStars(c.stars);
    EXPECT_EQ(panel->StarsResultText->text(), c.word);
    EXPECT_EQ(panel->StarsResultText->color, c.colour);
    EXPECT_EQ(Full(), c.stars);
  }
  panel->SetStars(7);  // never more stars than images, and no word for it
  EXPECT_EQ(Full(), 3);
  // The word is left over from the case with three stars, which ran last on this same panel.
  EXPECT_EQ(panel->StarsResultText->text(), "excellent");
}

TEST_F(GameEndPanelTest, ResultAndBestLinesHaveNoBlankBeforeTheUnit) {
  // The arguments are the current result, the best and the maximum; the maximum is printed on both
  // lines.
  panel->PrintCurrentAndBestResult(105, 187, 210, "km/h");
  EXPECT_EQ(panel->CurrAndBestResultText->text(), "result: 105/210km/h\nbest: 187/210km/h");
  panel->PrintCurrentAndBestResult(13, 13, 13, "walls");
  EXPECT_EQ(panel->CurrAndBestResultText->text(), "result: 13/13walls\nbest: 13/13walls");
}

}  // namespace
