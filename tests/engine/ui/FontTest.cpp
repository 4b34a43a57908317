// Text measures with the game's font: layout and best fit agree with what is drawn.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class FontTest : public test::EngineTest {};

TEST_F(FontTest, WidthsComeFromTheGlyphsAndScaleWithTheSize) {
  ASSERT_TRUE(font::Available()) << "the DejaVu font is installed by scripts/install-deps.sh";
  EXPECT_GT(font::LineWidth("WWW", 20), font::LineWidth("iii", 20) * 2);  // not one width for every glyph
  EXPECT_NEAR(font::LineWidth("crash speed", 40), 2 * font::LineWidth("crash speed", 20), 1e-3f);
  EXPECT_NEAR(font::LineWidth("ab", 30), font::LineWidth("a", 30) + font::LineWidth("b", 30), 1e-3f);
  EXPECT_GT(font::LineWidth("Жизнь", 20), 0.f);
}

TEST_F(FontTest, LayoutBreaksAtLineBreaksAndSpacesToStayWithinTheWidth) {
  float oneWord = std::max(font::LineWidth("chance", 20), font::LineWidth("survive", 20));
  ASSERT_GT(font::LineWidth("chance to", 20), oneWord * 1.2f);
  auto lines = font::Layout("chance to survive\nbest", 20, oneWord * 1.2f);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].text, "chance");
  EXPECT_EQ(lines[1].text, "to");
  EXPECT_EQ(lines[2].text, "survive");
  EXPECT_EQ(lines[3].text, "best");
  for (const auto& l : lines) EXPECT_LE(l.width, oneWord * 1.2f);
  // A word too wide on its own breaks inside.
  auto narrow = font::Layout("deformation", 20, oneWord / 2);
  EXPECT_GT(narrow.size(), 1u);
  std::string joined;
  for (const auto& l : narrow) joined += l.text;
  EXPECT_EQ(joined, "deformation");
}

TEST_F(FontTest, InkOfCapitalsReachesHigherThanLowerCase) {
  font::Ink capitals = font::InkOf("HE", 100), lower = font::InkOf("ace", 100), descender = font::InkOf("gy", 100);
  EXPECT_LT(capitals.top, lower.top);
  EXPECT_GT(descender.bottom, capitals.bottom);
  EXPECT_GT(capitals.bottom - capitals.top, 60.f);  // cap height about 0.6 of the line
  EXPECT_LT(capitals.bottom, 100.f);
}

TEST_F(FontTest, BestFitPicksTheLargestSizeThatFitsByTheFont) {
  auto* g = CreateUiObject("Label", CreateUiObject("Canvas")->AddComponent<Canvas>()->transform());
  RectOf(g)->SetSizeDelta({200, 100});
  auto* t = g->AddComponent<Text>();
  t->SetText("WWWW");
  t->resizeTextForBestFit = true;
  t->resizeTextMaxSize = 100;
  int wide = t->shownFontSize();
  EXPECT_LE(font::LineWidth("WWWW", static_cast<float>(wide)), 200.f);
  EXPECT_GT(font::LineWidth("WWWW", static_cast<float>(wide + 1)), 200.f);
  t->SetText("iiii");
  EXPECT_GT(t->shownFontSize(), wide);  // narrow glyphs fit a larger size
}

}  // namespace
}  // namespace engine
