// The tables behind placeholder art, captions and legibility.
#include <gtest/gtest.h>

#include "engine/render/Caption.h"
#include "engine/render/Contrast.h"
#include "engine/render/SpriteArt.h"

namespace engine::render {
namespace {

// A name that matches no known art still gets a panel, as "Level3" does; the empty name alone
// gives no art here.
TEST(SpriteArtTable, SpriteNamesPickTheirArt) {
  const std::pair<const char*, Art> cases[] = {
      {"StarFull", Art::StarFull},       {"StarEmpty", Art::StarOutline},  {"IconRestart", Art::Restart},
      {"IconPlay", Art::Play},           {"StartButton", Art::Play},       {"IconArrowLeft", Art::ArrowLeft},
      {"NextLevel", Art::ArrowRight},    {"IconPause", Art::Pause},        {"LockIcon", Art::Lock},
      {"IconGarage", Art::Garage},       {"IconMenu", Art::Menu},          {"WatchAdButton", Art::Video},
      {"coin_small", Art::Coin},         {"Level3", Art::Panel},           {"", Art::None},
  };
  for (auto [name, art] : cases) EXPECT_EQ(ArtFor(name), art) << name;
}

// Words split at capitals, digits and underscores, but a run of capitals such as HD stays whole. A
// trailing "Button" and "(Clone)" are dropped, unless that would leave nothing, as for plain
// "Button".
TEST(Captions, ObjectNamesReadAsWords) {
  const std::pair<const char*, const char*> cases[] = {
      {"NextTest", "Next test"},   {"StartButton", "Start"},      {"Level2", "Level 2"},
      {"BuyHDCar", "Buy HD car"},  {"open_shop", "Open shop"},    {"Close(Clone)", "Close"},
      {"Button", "Button"},        {"ResetCar", "Reset car"},
  };
  for (auto [name, readable] : cases) EXPECT_EQ(ReadableName(name), readable) << name;
  // A caption given by the scene wins over one made from the object's name.
  EXPECT_EQ(CaptionText("Back", "MissionBack"), "Back");
}

TEST(ContrastRatio, FollowsTheWcagFormula) {
  // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance: 1.05 / 0.05 = 21. Pure
  // red has luminance 0.2126, hence 1.05 / 0.2626, about 4.0.
  EXPECT_NEAR(ContrastRatio(Color::black(), Color::white()), 21.f, 1e-3f);
  EXPECT_NEAR(ContrastRatio(Color::white(), Color::white()), 1.f, 1e-6f);
  EXPECT_NEAR(ContrastRatio(Color(1, 0, 0, 1), Color::white()), 4.0f, 0.01f);
  EXPECT_NEAR(ContrastRatio(Color(0.4627f, 0.4627f, 0.4627f, 1), Color::white()), 4.54f, 0.02f);  // #767676
  // Yellow is bright, so dark text is chosen; the deep blue below gets light text. The red channel
  // is enough to tell the two apart.
  EXPECT_EQ(ReadableOn(Color(1, 1, 0, 1)).r, 0.f);
  EXPECT_EQ(ReadableOn(Color(0.1f, 0.2f, 0.6f, 1)).r, 1.f);
}

}  // namespace
}  // namespace engine::render
