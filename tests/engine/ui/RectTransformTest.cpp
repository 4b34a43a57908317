#include "engine/ui/RectTransform.h"

#include "tests/engine/ui/UiFixture.h"

namespace engine::test {

class RectTransformTest : public UiTestBase {};

TEST_F(RectTransformTest, RootCanvasCoversTheScreenScaledAgainstTheReference) {
  Canvas* c = MakeCanvas("Canvas", 0);
  auto* scaler = c->gameObject()->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {500, 250};
  c->Refresh();
  EXPECT_FLOAT_EQ(c->scaleFactor(), 2.f);
  EXPECT_EQ(c->rectTransform()->rect().size(), Vector2(500, 250));
  EXPECT_EQ(c->rectTransform()->worldRect(), Rect(0, 0, 1000, 500));
  // A child 100 units wide at the left edge covers 200 pixels.
  GameObject* g = CreateUiObject("Left", c->transform());
  auto* r = g->GetComponent<RectTransform>();
  r->SetAnchors({0, 0}, {0, 1});
  r->SetPivot({0, 0.5f});
  r->SetSizeDelta({100, 0});
  EXPECT_EQ(r->worldRect(), Rect(0, 0, 200, 500));
}

TEST_F(RectTransformTest, OffsetsAnchoredPositionAndSizeAgree) {
  Canvas* c = MakeCanvas("Canvas", 0);
  GameObject* g = CreateUiObject("Panel", c->transform());
  auto* r = g->GetComponent<RectTransform>();
  r->SetAnchors({0, 0}, {1, 1});
  r->SetOffsetMin({10, 20});
  r->SetOffsetMax({-30, -40});
  EXPECT_EQ(r->rect().size(), Vector2(1000 - 40, 500 - 60));
  EXPECT_EQ(r->offsetMin(), Vector2(10, 20));
  EXPECT_EQ(r->offsetMax(), Vector2(-30, -40));
  EXPECT_EQ(r->worldRect(), Rect(10, 20, 960, 440));
  // Moving the object's transform directly is taken up as a new anchored position.
  Vector3 lp = g->transform()->localPosition();
  g->transform()->SetLocalPosition({lp.x + 5, lp.y, 0});
  EXPECT_EQ(r->offsetMin(), Vector2(15, 20));
}

TEST_F(RectTransformTest, ChildrenFollowAResizedParent) {
  Canvas* c = MakeCanvas("Canvas", 0);
  GameObject* parent = CreateUiObject("Parent", c->transform());
  auto* pr = parent->GetComponent<RectTransform>();
  pr->SetSizeDelta({400, 200});
  GameObject* child = CreateUiObject("Child", parent->transform());
  auto* cr = child->GetComponent<RectTransform>();
  cr->SetAnchors({1, 1}, {1, 1});
  cr->SetPivot({1, 1});
  cr->SetSizeDelta({50, 50});
  cr->SetAnchoredPosition({0, 0});
  EXPECT_EQ(cr->worldRect(), Rect(500 + 200 - 50, 250 + 100 - 50, 50, 50));
  pr->SetSizeDelta({600, 200});
  EXPECT_EQ(cr->anchoredPosition(), Vector2(0, 0));
  EXPECT_EQ(cr->worldRect(), Rect(500 + 300 - 50, 250 + 100 - 50, 50, 50));
}

}  // namespace engine::test
