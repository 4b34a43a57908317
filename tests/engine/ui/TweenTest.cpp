#include "engine/ui/Tween.h"

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenShortcuts.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {

class TweenTest : public UiTestBase {};

TEST_F(TweenTest, UnscaledTweensRunWhileTimeStandsStill) {
  GameObject* g = CreateUiObject("G");
  auto* scaled = g->AddComponent<CanvasGroup>();
  auto* real = CreateUiObject("R")->AddComponent<CanvasGroup>();
  DOFade(scaled, 0.f, 0.5f).SetEase(Ease::Linear);
  bool done = false;
  DOFade(real, 0.f, 0.5f).SetEase(Ease::Linear).SetUpdate(true).OnComplete([&] { done = true; });
  Time::SetTimeScale(0);
  Frames(15);  // 0.25 s of real time
  EXPECT_FLOAT_EQ(scaled->alpha(), 1.f);
  EXPECT_NEAR(real->alpha(), 0.5f, 1e-4f);
  EXPECT_FALSE(done);
  Frames(15);
  EXPECT_EQ(real->alpha(), 0.f);  // exactly the end value
  EXPECT_TRUE(done);
  Time::SetTimeScale(0.5f);
  Frames(30);  // 0.25 s of game time
  EXPECT_NEAR(scaled->alpha(), 0.5f, 1e-4f);
}

TEST_F(TweenTest, DelayLoopsAndCallbacks) {
  float v = 0;
  int steps = 0, completes = 0, kills = 0;
  Tween t = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 10.f, 1.f)
                .SetEase(Ease::Linear)
                .SetDelay(0.5f)
                .SetLoops(3, LoopType::Yoyo)
                .OnStepComplete([&] { ++steps; })
                .OnComplete([&] { ++completes; })
                .OnKill([&] { ++kills; });
  Tweens::Step(0.5f);
  EXPECT_EQ(v, 0.f);
  Tweens::Step(1.25f);  // into the backward loop
  EXPECT_NEAR(v, 7.5f, 1e-4f);
  EXPECT_EQ(steps, 1);
  Tweens::Step(5.f);
  EXPECT_EQ(v, 10.f);  // three loops end forward
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, SequenceOrdersAppendJoinInsertIntervalAndCallbacks) {
  std::vector<std::string> order;
  float a = 0, b = 0, c = 0;
  auto mk = [&](float& x, const char* name, float dur) {
    return Tweens::To([&x] { return x; }, [&x](float y) { x = y; }, 1.f, dur)
        .SetEase(Ease::Linear)
        .OnComplete([&order, name] { order.push_back(name); });
  };
  Sequence s = Tweens::CreateSequence();
  s.Append(mk(a, "a", 1.f))
      .Join(mk(b, "b", 0.5f))
      .AppendInterval(0.5f)
      .AppendCallback([&] { order.push_back("cb"); })
      .Insert(0.25f, mk(c, "c", 2.f));
  s.OnComplete([&] { order.push_back("seq"); });
  EXPECT_FLOAT_EQ(s.Duration(), 2.25f);
  Tweens::Step(0.5f);
  EXPECT_NEAR(a, 0.5f, 1e-4f);
  EXPECT_EQ(b, 1.f);
  EXPECT_NEAR(c, 0.125f, 1e-4f);
  Tweens::Step(1.f);  // 1.5: past the interval, the callback fires
  EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "cb"}));
  Tweens::Step(1.f);
  EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "cb", "c", "seq"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, KillByTargetRunsKillCallbacksAndCompleteJumpsToTheEnd) {
  auto* g = CreateUiObject("G")->AddComponent<CanvasGroup>();
  int killed = 0, completed = 0;
  DOFade(g, 0.f, 1.f).OnKill([&] { ++killed; }).OnComplete([&] { ++completed; });
  EXPECT_TRUE(Tweens::IsTweening(g));
  EXPECT_EQ(DOKill(g), 1);
  EXPECT_EQ(killed, 1);
  EXPECT_EQ(completed, 0);
  EXPECT_FLOAT_EQ(g->alpha(), 1.f);
  DOFade(g, 0.25f, 1.f).OnComplete([&] { ++completed; });
  EXPECT_EQ(DOKill(g, true), 1);
  EXPECT_FLOAT_EQ(g->alpha(), 0.25f);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, TweenOfADestroyedTargetEndsWithoutCallbacks) {
  GameObject* o = CreateUiObject("G");
  auto* g = o->AddComponent<CanvasGroup>();
  bool called = false;
  DOFade(g, 0.f, 1.f).OnComplete([&] { called = true; }).OnKill([&] { called = true; });
  Destroy(o);
  Frames(70);
  EXPECT_FALSE(called);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, TextTweenRevealsAndScramblesByCharacter) {
  unsigned seed = 1;
  EXPECT_EQ(TextTweenFrame("", "ABCD", 0.5f, false, ScrambleMode::None, {}, seed), "AB");
  EXPECT_EQ(TextTweenFrame("wxyz!", "AB", 0.5f, false, ScrambleMode::None, {}, seed), "Axyz!");
  std::string s = TextTweenFrame("", "1234", 0.25f, false, ScrambleMode::Numerals, {}, seed);
  ASSERT_EQ(s.size(), 4u);
  EXPECT_EQ(s[0], '1');
  for (char ch : s) EXPECT_TRUE(ch >= '0' && ch <= '9');
  // Tags count as no character; Cyrillic letters are one character each.
  EXPECT_EQ(TextTweenFrame("", "<b>Низ</b>", 0.34f, true, ScrambleMode::None, {}, seed), "<b>Н");
  auto* t = CreateUiObject("T")->AddComponent<Text>();
  DOText(t, "40+", 0.5f);
  Tweens::Step(0.5f);
  EXPECT_EQ(t->text(), "40+");
}

}  // namespace engine::test
