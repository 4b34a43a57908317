/*
 * Checks a draggable, resizable window in screen pixels by feeding it pointer events by hand. Make
 * builds the window inactive, a test may then change its settings, and Start activates it and runs
 * a frame. Press picks the side to work on, and the Drag calls after it move that side or the
 * whole window. Make also replaces the rect and window members, so a test that calls it twice goes
 * on with the second window.
 */
#include "game/foundation/utils/adjustablewindow/AdjustableWindow.h"

#include <gtest/gtest.h>

#include "engine/media/Screen.h"
#include "engine/ui/Image.h"
#include "game/foundation/utils/adjustablewindow/BordersVisualizer.h"
#include "tests/support/EngineTest.h"

using Common::Utils::AdjustableWindow::AdjustableWindow;
using Common::Utils::AdjustableWindow::BordersVisualizer;
using engine::Vector2;

namespace {

class AdjustableWindowTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::SetSize(1000, 800);
  }
  // A window from (left, bottom) to (right, top) in screen pixels, under a scaled canvas.
  AdjustableWindow* Make(float left, float bottom, float right, float top, bool withCanvas = true) {
    auto* canvas = engine::CreateUiObject("Canvas");
    if (withCanvas) canvas->AddComponent<engine::CanvasScaler>();
    engine::RectOf(canvas)->SetSizeDelta({1000, 800});
    auto* go = engine::CreateUiObject("Window", canvas->transform());
    // Kept inactive so that the component does not start before the test has set its fields.
    go->SetActive(false);
    go->AddComponent<engine::Image>();
    rect = engine::RectOf(go);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({left, bottom});
    // The anchors stretch over the 1000 × 800 parent, so offsetMax counts back from the top right
    // corner: a right edge at 500 becomes 500 - 1000 = -500.
    rect->SetOffsetMax({right - 1000, top - 800});
    window = go->AddComponent<AdjustableWindow>();
    return window;
  }
  void Start() {
    window->gameObject()->SetActive(true);
    Frames(1);
  }
  void Press(Vector2 p) {
    engine::PointerEventData e;
    e.pressPosition = p;
    e.position = p;
    window->OnBeginDrag(e);
  }
  void Drag(Vector2 d) {
    engine::PointerEventData e;
    e.delta = d;
    window->OnDrag(e);
  }
  engine::RectTransform* rect = nullptr;
  AdjustableWindow* window = nullptr;
};

TEST_F(AdjustableWindowTest, PressNearTheBottomRightCornerResizesThatCorner) {
  Make(100, 100, 500, 500);
  Start();
  Press({490, 110});
  EXPECT_EQ(window->currentSide(), Common::Utils::AdjustableWindow::BottomRight);
  // The corner moves the right edge, -500 + 20 = -480, and the bottom edge, 100 - 30 = 70; left
  // and top stay.
  Drag({20, -30});
  EXPECT_EQ(rect->offsetMin(), Vector2(100, 70));
  EXPECT_EQ(rect->offsetMax(), Vector2(-480, -300));
}

TEST_F(AdjustableWindowTest, MoveStopsAtTheScreenEdgeAndGoesOnFromThere) {
  Make(100, 100, 500, 500);
  Start();
  Press({300, 300});
  // This step would put the left edge at 100 - 150 = -50. It is dropped whole, not shortened to
  // reach the edge, and does not count towards the next one, which starts from 100 again.
  Drag({-150, 0});
  EXPECT_EQ(rect->offsetMin(), Vector2(100, 100));
  Drag({-60, 20});
  EXPECT_EQ(rect->offsetMin(), Vector2(40, 120));
  EXPECT_EQ(rect->offsetMax(), Vector2(-560, -280));
}

TEST_F(AdjustableWindowTest, ResizeStopsAtTheMinimumSize) {
  Make(100, 100, 500, 500);
  window->useMinSize = true;
  window->minSize = {300, 0};
  Start();
  Press({495, 300});
  // The width goes 400, 360, 320; the third and fourth steps would each make 280 and are refused.
  for (int i = 0; i < 4; ++i) Drag({-40, 0});
  EXPECT_FLOAT_EQ(rect->offsetMax().x, -1000 + 420.f);  // 320 wide: 280 would be below 300
}

TEST_F(AdjustableWindowTest, OverlappingHandlesOfSmallWindows) {
  Make(100, 100, 150, 500);  // 50 wide: left and right handles overlap
  Start();
  // x = 125 is 25 from both sides, within the 30 of each handle, and the left one wins.
  Press({125, 300});
  EXPECT_EQ(window->currentSide(), Common::Utils::AdjustableWindow::Left);
  Drag({10, 0});
  EXPECT_FLOAT_EQ(rect->offsetMin().x, 110.f);

  Make(100, 100, 500, 150);  // 50 high: top and bottom overlap, nothing moves
  Start();
  Press({300, 125});
  Drag({10, 10});
  EXPECT_EQ(rect->offsetMin(), Vector2(100, 100));
  EXPECT_EQ(rect->offsetMax(), Vector2(-500, -650));
}

TEST_F(AdjustableWindowTest, StartsFullScreenWhenAsked) {
  Make(100, 100, 500, 500);
  window->isFullScreenOnStart = true;
  Start();
  EXPECT_EQ(rect->offsetMin(), Vector2(0, 0));
  EXPECT_EQ(rect->offsetMax(), Vector2(0, 0));
  EXPECT_EQ(window->gameObject()->GetComponentInParent<engine::CanvasScaler>()->referenceResolution, Vector2(1000, 800));
}

TEST_F(AdjustableWindowTest, WithoutACanvasItReportsAndRemovesItself) {
  Make(100, 100, 500, 500, false);
  Start();
  EXPECT_TRUE(log.Contains("AdjustableWindow must be a child of Canvas!"));
  // Asked through rect, because the window pointer names a component that is already destroyed.
  EXPECT_EQ(rect->gameObject()->GetComponent<AdjustableWindow>(), nullptr);
  EXPECT_EQ(rect->offsetMin(), Vector2(100, 100));
}

TEST_F(AdjustableWindowTest, BordersAreLaidOutForTheHandleSizeAndTheLayouterGoes) {
  Make(100, 100, 500, 500);
  auto* go = window->gameObject();
  auto* borders = go->AddComponent<BordersVisualizer>();
  auto strip = [&](const char* n) { return engine::RectOf(engine::CreateUiObject(n, go->transform())); };
  borders->TopBorder = strip("Top");
  borders->BottomRightBorder = strip("BottomRight");
  // Taken before activation: the visualizer removes itself after the layout, and its fields go
  // with it.
  auto* top = borders->TopBorder.get();
  auto* corner = borders->BottomRightBorder.get();
  go->SetActive(true);  // the layouter anchors its strips when created
  Frames(1);
  EXPECT_EQ(top->anchorMin(), Vector2(0, 1));
  EXPECT_EQ(top->pivot(), Vector2(0.5f, 1));
  // The top strip is 30 high and stops 30 short of each end, leaving the corners to their own
  // strips.
  EXPECT_EQ(top->offsetMin(), Vector2(30, -30));
  EXPECT_EQ(top->offsetMax(), Vector2(-30, 0));
  EXPECT_EQ(corner->offsetMin(), Vector2(-30, 0));
  EXPECT_EQ(corner->offsetMax(), Vector2(0, 30));
  EXPECT_EQ(go->GetComponent<BordersVisualizer>(), nullptr);
}

}  // namespace
