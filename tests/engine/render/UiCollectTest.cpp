/*
 * Builds UI trees in memory, flattens them with CollectUi and checks the resulting list of shapes,
 * so no window or graphics context is needed. The list is in drawing order, and each shape carries
 * the name of the object it came from, which is how the tests find it. Layout is given in pixels
 * from the lower-left corner, while shapes come out in window pixels from the top, so y values are
 * flipped against kH. Canvas elements and touch widgets both pass through the same call.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/media/Screen.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIWidget.h"
#include "engine/render/Contrast.h"
#include "engine/ui/Font.h"
#include "tests/support/EngineTest.h"

namespace engine::render {
namespace {

constexpr int kW = 800, kH = 600;

class UiCollect : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The screen size has to match the size given to CollectUi, or layout and the flip of y would
    // work from different heights.
    Screen::SetSize(kW, kH);
  }
  static Canvas* MakeCanvas(const std::string& name, int order) {
    auto* c = CreateUiObject(name)->AddComponent<Canvas>();
    c->SetSortingOrder(order);
    return c;
  }
  // A size x size image whose lower-left corner is `at` pixels from the canvas's lower-left corner.
  static Image* Box(const std::string& name, Transform* parent, Vector2 at, float size, Color color) {
    GameObject* g = CreateUiObject(name, parent);
    auto* r = g->GetComponent<RectTransform>();
    // With both anchors on the parent's lower-left corner the parent's size drops out: the size
    // delta is the size itself, and with the pivot at that corner too, the anchored position is
    // the offset of the box.
    r->SetAnchors({0, 0}, {0, 0});
    r->SetPivot({0, 0});
    r->SetAnchoredPosition(at);
    r->SetSizeDelta({size, size});
    auto* img = g->AddComponent<Image>();
    img->color = color;
    return img;
  }
  // Reduces shapes to their source names, so one comparison checks both which objects were drawn
  // and in what order.
  static std::vector<std::string> Order(const std::vector<UiShape>& shapes) {
    std::vector<std::string> names;
    for (auto& s : shapes) names.push_back(s.source);
    return names;
  }
  // The result points into the vector passed in, so keep that vector alive and unchanged while
  // using it. Returns null when no shape has the name, and the first one when several share it.
  static const UiShape* Find(const std::vector<UiShape>& shapes, const std::string& name) {
    auto it = std::find_if(shapes.begin(), shapes.end(), [&](auto& s) { return s.source == name; });
    return it == shapes.end() ? nullptr : &*it;
  }
};

TEST_F(UiCollect, RectanglesLandWhereTheirRectTransformsPlaceThem) {
  Canvas* c = MakeCanvas("Canvas", 0);
  Box("Red", c->transform(), {100, 50}, 40, Color::red());
  auto shapes = CollectUi(kW, kH);
  const UiShape* red = Find(shapes, "Red");
  ASSERT_NE(red, nullptr);
  ASSERT_EQ(red->kind, UiShape::Kind::Quad);
  // Lower-left first, in window pixels from the top.
  EXPECT_FLOAT_EQ(red->points[0].x, 100);
  // The box's lower edge is 50 above the bottom, so 600 - 50 = 550 from the top. Point 2 is the
  // opposite corner: x 100 + 40, y 600 - (50 + 40) = 510.
  EXPECT_FLOAT_EQ(red->points[0].y, kH - 50);
  EXPECT_FLOAT_EQ(red->points[2].x, 140);
  EXPECT_FLOAT_EQ(red->points[2].y, kH - 90);
}

TEST_F(UiCollect, CanvasesDrawLowestSortingOrderFirstAndTreesInSiblingOrder) {
  // The canvas that draws last is created first, so creation order cannot produce the expected
  // result by accident.
  Canvas* top = MakeCanvas("Top", 5);
  Canvas* bottom = MakeCanvas("Bottom", -1);
  Image* parent = Box("Parent", bottom->transform(), {0, 0}, 100, Color::white());
  Box("Child", parent->transform(), {0, 0}, 10, Color::white());
  Box("Sibling", bottom->transform(), {0, 0}, 10, Color::white());
  Box("Over", top->transform(), {0, 0}, 10, Color::white());
  // A nested canvas with its own order draws in its turn, not inside its parent's tree.
  Canvas* nested = CreateUiObject("Nested", bottom->transform())->AddComponent<Canvas>();
  nested->overrideSorting = true;
  nested->SetSortingOrder(10);
  Box("InNested", nested->transform(), {0, 0}, 10, Color::white());
  // Canvases go by order -1, 5, 10. Within the bottom one a parent comes before its child, and the
  // child before the parent's next sibling.
  EXPECT_EQ(Order(CollectUi(kW, kH)), (std::vector<std::string>{"Parent", "Child", "Sibling", "Over", "InNested"}));
}

TEST_F(UiCollect, AlphaOfGroupsAndTintMultiplyAndHiddenThingsAreSkipped) {
  Canvas* c = MakeCanvas("Canvas", 0);
  GameObject* panel = CreateUiObject("Panel", c->transform());
  panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Image* faded = Box("Faded", panel->transform(), {0, 0}, 10, Color(1, 1, 1, 0.8f));
  faded->tint = Color(0.5f, 1, 1, 0.5f);
  // Three ways to be hidden: an inactive object, a disabled component and a colour with zero
  // alpha. None may leave a shape behind.
  Box("Off", c->transform(), {0, 0}, 10, Color::white())->gameObject()->SetActive(false);
  Box("Disabled", c->transform(), {0, 0}, 10, Color::white())->SetEnabled(false);
  Box("Clear", c->transform(), {0, 0}, 10, Color::clear());
  auto shapes = CollectUi(kW, kH);
  EXPECT_EQ(Order(shapes), std::vector<std::string>{"Faded"});
  // Colour alpha 0.8, tint alpha 0.5 and group alpha 0.5 multiply to 0.2. Red is 1 times the
  // tint's 0.5, as the group affects alpha alone.
  EXPECT_NEAR(shapes[0].color.a, 0.8f * 0.5f * 0.5f, 1e-5f);
  EXPECT_NEAR(shapes[0].color.r, 0.5f, 1e-5f);
}

TEST_F(UiCollect, TextSizeFollowsTheCanvasScale) {
  Canvas* c = MakeCanvas("Canvas", 0);
  auto* scaler = c->gameObject()->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  // Both axes give the same factor, 800 / 400 and 600 / 300, so the result does not depend on how
  // width and height are weighed against each other.
  scaler->referenceResolution = {400, 300};  // twice smaller than the screen: everything doubles
  GameObject* g = CreateUiObject("Label", c->transform());
  g->GetComponent<RectTransform>()->SetSizeDelta({200, 40});
  auto* t = g->AddComponent<Text>();
  t->SetText("<b>Crash</b>");
  t->fontSize = 20;
  t->alignment = TextAnchor::LowerRight;
  auto shapes = CollectUi(kW, kH);
  const UiShape* label = Find(shapes, "Label");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->kind, UiShape::Kind::Text);
  // The markup tags are removed from the text that is drawn.
  EXPECT_EQ(label->text, "Crash");
  EXPECT_NEAR(label->fontSize, 40.f, 1e-3f);
  // Alignment runs from 0 to 2 on each axis, and LowerRight is 2 on both.
  EXPECT_EQ(label->alignX, 2);
  EXPECT_EQ(label->alignY, 2);
}

TEST_F(UiCollect, FilledImagesShowTheirShare) {
  Canvas* c = MakeCanvas("Canvas", 0);
  Image* bar = Box("Bar", c->transform(), {0, 0}, 100, Color::white());
  bar->type = Image::Type::Filled;
  bar->fillMethod = Image::FillMethod::Horizontal;
  // A horizontal fill stays a quad and gets narrower: a quarter of 100 is 25 pixels.
  bar->SetFillAmount(0.25f);
  Image* timer = Box("Timer", c->transform(), {200, 0}, 100, Color::white());
  // The fill method is left at its default here, which is radial, so the shape can no longer be a
  // quad.
  timer->type = Image::Type::Filled;
  timer->SetFillAmount(0.5f);
  auto shapes = CollectUi(kW, kH);
  const UiShape* b = Find(shapes, "Bar");
  ASSERT_NE(b, nullptr);
  EXPECT_FLOAT_EQ(b->points[2].x - b->points[0].x, 25.f);
  const UiShape* t = Find(shapes, "Timer");
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->kind, UiShape::Kind::Triangles);
  // Half a radial fill covers half the square.
  float area = 0;
  // Each three points form one triangle, and half the cross product of two of its edges is its
  // area. The absolute value makes the winding direction irrelevant. The full square is 100 x 100,
  // so half is 5000, with 1% allowed.
  for (size_t i = 0; i + 2 < t->points.size(); i += 3) {
    Vector2 a = t->points[i], p = t->points[i + 1], q = t->points[i + 2];
    area += std::abs((p.x - a.x) * (q.y - a.y) - (q.x - a.x) * (p.y - a.y)) / 2;
  }
  EXPECT_NEAR(area, 5000.f, 50.f);
}

// Depth decides the order even against the hierarchy: Low is a child of Root but has depth 1
// against 3, so it is drawn first. The canvas box comes after all widgets although its canvas was
// created before them.
TEST_F(UiCollect, TouchWidgetsDrawBelowCanvasesByDepthWithParentAlpha) {
  Box("CanvasBox", MakeCanvas("Canvas", 0)->transform(), {0, 0}, 10, Color::white());
  GameObject* root = GameObject::Create("Root");
  auto* panel = root->AddComponent<UISprite>();
  panel->SetAlpha(0.5f);
  panel->depth = 3;
  GameObject* low = GameObject::Create("Low", root->transform());
  auto* lowSprite = low->AddComponent<UISprite>();
  lowSprite->depth = 1;
  low->transform()->SetPosition(Vector3(400, 300, 0));
  auto* label = GameObject::Create("Label", root->transform())->AddComponent<UILabel>();
  label->SetText("Go");
  label->depth = 5;
  auto shapes = CollectUi(kW, kH);
  EXPECT_EQ(Order(shapes), (std::vector<std::string>{"Low", "Root", "Label", "CanvasBox"}));
  const UiShape* l = Find(shapes, "Low");
  // Low sets no alpha of its own; the 0.5 comes from the panel on its parent.
  EXPECT_NEAR(l->color.a, 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(l->points[0].x, 350);           // 100 wide, centred on 400
  EXPECT_FLOAT_EQ(l->points[0].y, kH - 250.f);    // lower edge at y 250 from the bottom
}

// One button and the caption it should get, from the scene, from its own text child or from its
// name.
struct CaptionCase {
  const char* name;
  const char* caption;   // the scene's, empty for none
  const char* ownText;   // a text child, empty for none
  const char* expected;  // the caption drawn, empty for none
};

TEST_F(UiCollect, ButtonsWithoutTextShowACaptionThatReadsOnTheirPlate) {
  const CaptionCase cases[] = {
      {"NextTest", "", "", "Next test"},
      {"StartButton", "", "", "Start"},
      {"MissionBack", "Back", "", "Back"},
      {"Buy", "", "Buy for 100", ""},
  };
  for (const CaptionCase& k : cases) {
    SCOPED_TRACE(k.name);
    // The cases share one test body, so the fixture is set up again for each. Without this,
    // buttons from earlier cases would remain and their captions would be found first.
    SetUp();
    Canvas* c = MakeCanvas("Canvas", 0);
    Image* plate = Box(k.name, c->transform(), {100, 100}, 80, Color(0.1f, 0.2f, 0.6f, 1));
    // Box makes squares, so the plate is widened afterwards. It then spans x 100 to 340, with its
    // centre at 220, the numbers used below.
    plate->rectTransform()->SetSizeDelta({240, 80});
    plate->gameObject()->AddComponent<Button>()->caption = k.caption;
    // A button with a text child already says what it does, so no caption may be added to it.
    if (*k.ownText) CreateUiObject("Label", plate->transform())->AddComponent<Text>()->SetText(k.ownText);
    auto shapes = CollectUi(kW, kH);
    auto caption = std::find_if(shapes.begin(), shapes.end(), [](const UiShape& s) { return s.caption; });
    if (!*k.expected) {
      EXPECT_EQ(caption, shapes.end());
      continue;
    }
    ASSERT_NE(caption, shapes.end());
    EXPECT_EQ(caption->text, k.expected);
    EXPECT_GE(caption->fontSize, kMinCaptionPixels);
    // 4.5 is the WCAG AA minimum for normal-size text. The plate is opaque, so its own colour is
    // the one behind the letters.
    EXPECT_GE(ContrastRatio(caption->color, plate->color), 4.5f);
    // Laid out inside the plate, centred, with the font's own width.
    ASSERT_EQ(caption->lines.size(), 1u);
    const UiTextLine& line = caption->lines[0];
    EXPECT_NEAR(line.width, font::LineWidth(k.expected, caption->fontSize), 1e-3f);
    // The line's start plus half its width is its middle, which must fall on the plate's centre.
    EXPECT_NEAR(line.at.x + line.width / 2, 220.f, 0.5f);
    EXPECT_GT(line.at.x, 100.f);
    EXPECT_LT(line.at.x + line.width, 340.f);
  }
}

TEST_F(UiCollect, SpritesTurnIntoTheirPlaceholderArt) {
  Canvas* c = MakeCanvas("Canvas", 0);
  // Makes an image carrying a sprite of the given name; the sprite's name, not the object's, picks
  // the art.
  auto sprite = [&](const char* name, const char* spriteName) {
    Image* img = Box(name, c->transform(), {0, 0}, 100, Color::white());
    img->sprite = Sprite::Create(spriteName);
    return img;
  };
  sprite("Full", "StarFull");
  sprite("Empty", "StarEmpty");
  sprite("Picture", "Level3");
  Box("Plain", c->transform(), {0, 0}, 100, Color::white());
  auto shapes = CollectUi(kW, kH);
  EXPECT_EQ(Find(shapes, "Full")->kind, UiShape::Kind::Fan);
  // An empty star is drawn as an outline, so it is a line where the full star is a filled fan.
  EXPECT_EQ(Find(shapes, "Empty")->kind, UiShape::Kind::Line);
  EXPECT_EQ(Find(shapes, "Plain")->kind, UiShape::Kind::Quad);
  // Any other sprite: a rounded panel with its name in the corner.
  std::vector<const UiShape*> picture;
  // Panel and label share one source name, and Find would return just the first, so both are
  // gathered by hand.
  for (const UiShape& s : shapes)
    if (s.source == "Picture") picture.push_back(&s);
  ASSERT_EQ(picture.size(), 2u);
  EXPECT_EQ(picture[0]->kind, UiShape::Kind::Fan);
  EXPECT_EQ(picture[1]->text, "Level3");
}

// No caption is set, so the words come from the object's name, as for canvas buttons. The plate is
// wide enough and dark like the one in the canvas test.
TEST_F(UiCollect, TouchWidgetButtonsGetCaptionsToo) {
  GameObject* g = GameObject::Create("OpenShop");
  g->transform()->SetPosition(Vector3(400, 300, 0));
  auto* sprite = g->AddComponent<UISprite>();
  sprite->width = 240;
  sprite->height = 80;
  sprite->color = Color(0.1f, 0.2f, 0.6f, 1);
  g->AddComponent<UIButton>();
  auto shapes = CollectUi(kW, kH);
  auto caption = std::find_if(shapes.begin(), shapes.end(), [](const UiShape& s) { return s.caption; });
  ASSERT_NE(caption, shapes.end());
  EXPECT_EQ(caption->text, "Open shop");
}

}  // namespace
}  // namespace engine::render
