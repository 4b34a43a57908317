/*
 * Checks three small menu helpers: a widget lifted on wide screens, tweens replayed as their panel
 * opens, and a menu hidden while pages cover it. They do their work when their object wakes, is
 * enabled or is disabled, so the tests drive them by creating, activating and destroying objects.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/media/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweener.h"
#include "game/garage/arenashop/MenuWidgets.h"
#include "tests/support/EngineTest.h"

namespace {

class MenuWidgetsTest : public engine::test::EngineTest {};

// The comparison is strict: 1900x1000 is exactly 1.9 and stays at 0, 2340x1080 is about 2.17 and
// rises by 20, and 1920x1080 is about 1.78 and stays.
TEST_F(MenuWidgetsTest, OnlyScreensWiderThanNineteenToTenLiftTheWidget) {
  struct Case {
    int w, h;
    float y;
  } cases[] = {{1920, 1080, 0.f}, {2340, 1080, 20.f}, {1900, 1000, 0.f}};
  for (const Case& c : cases) {
    engine::Screen::SetSize(c.w, c.h);
    auto* g = engine::GameObject::Create("Buttons");
    g->AddComponent<IOS_Fix_Up>();
    EXPECT_FLOAT_EQ(g->transform()->localPosition().y, c.y) << c.w << "x" << c.h;
  }
}

TEST_F(MenuWidgetsTest, TweensReplayForwardOnEachOpeningAndPlayReverseTurnsThemBack) {
  auto* panel = engine::GameObject::Create("Panel");
  // The tween list and duration are set while the panel is off, so the first activation already
  // applies them.
  panel->SetActive(false);
  auto* fade = engine::GameObject::Create("Fade", panel->transform())->AddComponent<engine::TweenAlpha>();
  auto* tween = panel->AddComponent<TweenOnEnable>();
  tween->tweenAlphas.emplace_back(fade);
  tween->duration = 0.5f;
  panel->SetActive(true);
  EXPECT_FLOAT_EQ(fade->duration, 0.5f);
  EXPECT_TRUE(fade->isForward());
  tween->PlayReverse();
  EXPECT_FALSE(fade->isForward());
  panel->SetActive(false);
  panel->SetActive(true);  // a reversed tween is toggled back, a forward one restarts
  EXPECT_TRUE(fade->isForward());
}

TEST_F(MenuWidgetsTest, TheMenuStaysHiddenUntilTheLastCoveringPageCloses) {
  auto* menu = engine::GameObject::Create("Menu");
  auto* group = menu->AddComponent<engine::CanvasGroup>();
  auto* cover = menu->AddComponent<MenuCover>();
  cover->groups.emplace_back(group);
  auto page = [cover](const char* name) {
    auto* g = engine::GameObject::Create(name);
    g->SetActive(false);
    g->AddComponent<CoversMenu>()->cover = cover;
    return g;
  };
  engine::GameObject* a = page("A");
  engine::GameObject* b = page("B");
  a->SetActive(true);
  b->SetActive(true);
  EXPECT_FLOAT_EQ(group->alpha(), 0.f);
  EXPECT_FALSE(group->blocksRaycasts);
  // One page is still open, so the menu must stay hidden; a plain on/off switch would show it
  // here.
  a->SetActive(false);
  EXPECT_FLOAT_EQ(group->alpha(), 0.f);
  // Destroyed while still open, not closed first. That must count as closing too, or the menu
  // would stay hidden for good.
  engine::Destroy(b);
  Frames(1);
  EXPECT_FLOAT_EQ(group->alpha(), 1.f);
  EXPECT_TRUE(group->interactable);
}

}  // namespace
