/*
 * Flattens the UI into a list of coloured shapes in window pixels, then paints that list with
 * ImGui. CollectUi appends the widgets sorted by depth, then walks each canvas tree; the emitters
 * choose between text, partial fills, button faces, icons and panels for each object. They share a
 * Context with the window size and the output list, whose order is the painting order. Sources
 * measure y upwards, so it is flipped on the way in, and DrawUi needs nothing but the finished
 * list and a font.
 */
#include "engine/render/UiRenderer.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/Camera.h"
#include "engine/render/Caption.h"
#include "engine/render/Contrast.h"
#include "engine/render/SpriteArt.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIWidget.h"

namespace engine::render {
namespace {

using Quad = ScreenQuad;

// Captions fill this share of their button's height, less when the text is too wide.
constexpr float kCaptionHeightShare = 0.45f;
constexpr float kCaptionPadding = 0.1f;  // of the button's height, on each side
// A sprite's name in a panel's corner.
constexpr float kCornerNameShare = 0.16f;

struct Context {
  int w = 0, h = 0;
  std::vector<UiShape>* out = nullptr;
};

// Writes the graphic's corners in window pixels, keeping their order. On false, q may be partly
// written and must not be used. One corner behind the camera drops the whole graphic, as its
// projection would be meaningless.
bool CornersOnScreen(const Context& ctx, const Graphic* g, Quad* q) {
  auto corners = g->rectTransform()->GetWorldCorners();
  Canvas* root = g->canvas() ? g->canvas()->rootCanvas() : nullptr;
  if (root && root->renderMode == RenderMode::WorldSpace) {
    const Camera* cam = root->worldCamera ? root->worldCamera : Camera::main();
    View v = ViewOf(cam, ctx.w, ctx.h);
    for (int i = 0; i < 4; ++i) {
      Vector3 s = Project(v, corners[i]);
      if (s.z <= 0) return false;  // behind the camera
      q->c[i] = {s.x, ctx.h - s.y};
    }
    return true;
  }
  // Screen-space canvases lay their world out in screen pixels, y up.
  for (int i = 0; i < 4; ++i) q->c[i] = {corners[i].x, ctx.h - corners[i].y};
  return true;
}

void AddQuad(Context& ctx, const Quad& q, Color c, const std::string& source) {
  UiShape s;
  s.kind = UiShape::Kind::Quad;
  s.points.assign(q.c, q.c + 4);
  s.color = c;
  s.source = source;
  ctx.out->push_back(std::move(s));
}

void AddFilled(Context& ctx, const Quad& q, const Image& image, Color c, const std::string& source) {
  // Horizontal and vertical fills cut a strip from one side, or from the opposite side when the
  // origin is 1: f = 0.3 covers u from 0 to 0.3, or flipped from 0.7 to 1. An empty fill adds no
  // shape.
  float f = image.fillAmount();
  if (f <= 0) return;
  bool flip = image.fillOrigin == 1;
  switch (image.fillMethod) {
    case Image::FillMethod::Horizontal: {
      float u0 = flip ? 1 - f : 0, u1 = flip ? 1 : f;
      AddQuad(ctx, Quad{{q.At(u0, 0), q.At(u0, 1), q.At(u1, 1), q.At(u1, 0)}}, c, source);
      return;
    }
    case Image::FillMethod::Vertical: {
      float v0 = flip ? 1 - f : 0, v1 = flip ? 1 : f;
      AddQuad(ctx, Quad{{q.At(0, v0), q.At(0, v1), q.At(1, v1), q.At(1, v0)}}, c, source);
      return;
    }
    default: break;
  }
  // Radial fills sweep from the origin side around the centre.
  static const float kStart[4] = {-90.f, 0.f, 90.f, 180.f};  // bottom, right, top, left (degrees, y up)
  // The clamp keeps an origin outside 0 to 3 from reading past the table.
  float start = kStart[std::clamp(image.fillOrigin, 0, 3)];
  float sweep = 360.f * f * (image.fillClockwise ? -1.f : 1.f);
  // A full turn takes 64 triangles and a quarter 16, about 5.6 degrees each; tiny fills still get
  // two.
  int steps = std::max(2, static_cast<int>(std::ceil(64 * f)));
  // Extends a direction from the centre to the rectangle's border by scaling its larger component
  // to 0.5. At 45 degrees both are about 0.707, so k is about 0.707 and the point is the corner
  // (1, 1). The angle lives in fractions of the rectangle, so on a wide one 45 degrees still meets
  // the corner.
  auto edge = [&](float deg) {
    float r = deg * 3.14159265f / 180.f;
    float dx = std::cos(r), dy = std::sin(r);
    float k = 0.5f / std::max(std::abs(dx), std::abs(dy));
    return q.At(0.5f + dx * k, 0.5f + dy * k);
  };
  UiShape s;
  // Not a Fan, because DrawUi joins a fan's last rim point to its first, which would add a
  // triangle that does not belong to a partial sweep.
  s.kind = UiShape::Kind::Triangles;
  s.color = c;
  s.source = source;
  Vector2 centre = q.At(0.5f, 0.5f);
  for (int i = 0; i < steps; ++i) {
    s.points.push_back(centre);
    s.points.push_back(edge(start + sweep * i / steps));
    s.points.push_back(edge(start + sweep * (i + 1) / steps));
  }
  ctx.out->push_back(std::move(s));
}

// Places the text's lines in its rectangle by the alignment, with the font's own advances.
void LayOut(UiShape& s, float lineHeight) {
  // Needs points, text, font size and alignment set beforehand. It uses the upright bounding box
  // of the corners, so lines stay level even when the rectangle is turned.
  float x0 = s.points[0].x, x1 = x0, y0 = s.points[0].y, y1 = y0;
  for (const Vector2& p : s.points) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  std::vector<font::Line> lines = font::Layout(s.text, s.fontSize, std::max(1.f, x1 - x0));
  // The last line counts by its font size alone, without spacing after it: three lines at size 20
  // and line height 24 take 2 * 24 + 20 = 68 pixels. Centred in a box 200 high they start 66 below
  // its top. Text taller than the box runs over its edge, as nothing is clipped here.
  float total = lineHeight * static_cast<float>(lines.size() - 1) + s.fontSize;
  float y = s.alignY == 0 ? y0 : s.alignY == 1 ? (y0 + y1 - total) / 2 : y1 - total;
  for (font::Line& l : lines) {
    float x = s.alignX == 0 ? x0 : s.alignX == 1 ? (x0 + x1 - l.width) / 2 : x1 - l.width;
    s.lines.push_back({std::move(l.text), {x, y}, l.width});
    y += lineHeight;
  }
}

UiShape* AddText(Context& ctx, const Quad& q, const std::string& text, float px, TextAnchor a, Color c,
                 const std::string& source, float lineSpacing = 1.f) {
  // Returns null when there is nothing to draw. Otherwise the pointer leads into ctx.out and holds
  // only until the next shape is appended, which may move the vector's storage.
  if (text.empty() || px <= 0) return nullptr;
  UiShape s;
  s.kind = UiShape::Kind::Text;
  s.points.assign(q.c, q.c + 4);
  s.color = c;
  s.text = text;
  s.fontSize = px;
  // Relies on anchors being numbered row by row, three to a row: value 5 splits into 2 (right) and
  // 1 (middle).
  int i = static_cast<int>(a);
  s.alignX = i % 3;
  s.alignY = i / 3;
  s.source = source;
  LayOut(s, px * lineSpacing);
  ctx.out->push_back(std::move(s));
  return &ctx.out->back();
}

// A caption centred in `q`: as large as the share of the height allows and the width fits, never below
// the least caption size (it wraps then).
void AddCaption(Context& ctx, const Quad& q, const std::string& text, Color plate, float alpha,
                const std::string& source) {
  // Padding is measured by the height on both sides, so a 200 by 50 button leaves 190 for the
  // text. A box no wider than a fifth of its height has no room left and gets no caption.
  float h = q.height(), w = q.width() - 2 * kCaptionPadding * h;
  if (text.empty() || h <= 0 || w <= 0) return;
  float px = kCaptionHeightShare * h;
  float at1 = font::LineWidth(text, 1.f);
  // The width at size 1 scales up to the largest size that fits on one line. On that 200 by 50
  // button the height allows 22.5; a text 12 wide at size 1 cuts this to about 15.8, and the
  // minimum then lifts it to 16.
  if (at1 > 0) px = std::min(px, w / at1);
  px = std::max(px, kMinCaptionPixels);
  Quad inner = q.Sub(kCaptionPadding * h / q.width(), 0, 1 - kCaptionPadding * h / q.width(), 1);
  if (UiShape* s = AddText(ctx, inner, text, px, TextAnchor::MiddleCenter, ReadableOn(plate, alpha), source)) {
    s->caption = true;
  }
}

// A button's face: a rounded plate in its colour, its icon (if its sprite names one) and, unless it
// has a text of its own, its caption. A wide button shows the icon left of the caption; a narrow one
// the icon alone.
void AddButtonFace(Context& ctx, const Quad& q, Art art, Color c, const std::string& caption,
                   const std::string& source) {
  // The plate goes in first so that the icon and caption land on top of it; both take a colour
  // chosen to be readable on it.
  AddRoundedPanel(q, c, source, ctx.out);
  Color fg = ReadableOn(c, c.a);
  float w = q.width(), h = q.height();
  bool icon = IsIcon(art);
  bool wide = w >= 1.8f * h;
  // An icon also stands alone on a wide button that has no caption, centred instead of pushed to
  // the left.
  if (icon && (!wide || caption.empty())) {
    AddArt(art, q.Square(0.7f), fg, source, ctx.out);
    return;
  }
  if (icon) {
    // The icon's side is 0.62 of the height, turned into a fraction of the width so that it comes
    // out square. On a 200 by 50 button it spans u from 0.055 to 0.21 and v from 0.19 to 0.81,
    // which is 31 by 31 pixels, and the caption gets the rest to its right.
    float side = 0.62f * h / w, pad = 0.22f * h / w;
    AddArt(art, q.Sub(pad, 0.19f, pad + side, 0.81f), fg, source, ctx.out);
    AddCaption(ctx, q.Sub(pad + side, 0, 1, 1), caption, c, c.a, source);
    return;
  }
  AddCaption(ctx, q, caption, c, c.a, source);
}

// A sprite that is no icon: a rounded panel in its tint with the sprite's name small in a corner.
void AddNamedPanel(Context& ctx, const Quad& q, Color c, const std::string& spriteName, const std::string& source) {
  AddRoundedPanel(q, c, source, ctx.out);
  float px = std::max(kMinCaptionPixels, kCornerNameShare * std::min(q.width(), q.height()));
  float pad = 0.06f * std::min(q.width(), q.height());
  // A name that does not fit with its padding is left out and the bare panel stays. At 100 by 100
  // the size is 16 and the padding 6, so the name may be at most 88 wide.
  if (font::LineWidth(spriteName, px) + 2 * pad > q.width() || px + 2 * pad > q.height()) return;
  Quad corner = q.Sub(pad / q.width(), 0, 1, 1 - pad / q.height());
  AddText(ctx, corner, spriteName, px, TextAnchor::UpperLeft, ReadableOn(c, c.a), source);
}

// Whether an object shows a text of its own (itself or an active child).
bool HasOwnText(const GameObject* g) {
  for (const Text* t : g->GetComponentsInChildren<Text>()) {
    // An empty text does not count, so its button still gets a caption.
    if (t->IsDrawn() && !t->plainText().empty()) return true;
  }
  return false;
}

// The widget counterpart of HasOwnText; here a label counts when it is enabled and not empty.
bool HasOwnLabel(const GameObject* g) {
  for (const UILabel* l : g->GetComponentsInChildren<UILabel>()) {
    if (l->enabled() && !l->text().empty()) return true;
  }
  return false;
}

// The enabled button an image is the face of: on the same object.
const Button* ButtonOf(const Image* img) {
  const Button* b = img->gameObject()->GetComponent<Button>();
  // A disabled button yields null, so its image is drawn like any other image.
  return b && b->enabled() ? b : nullptr;
}

// Multiplies the graphic's colour by its tint, but takes the alpha from EffectiveAlpha rather than
// from the colour directly.
Color Shown(const Graphic* g) {
  Color c = g->color;
  return {c.r * g->tint.r, c.g * g->tint.g, c.b * g->tint.b, g->EffectiveAlpha() * g->tint.a};
}

void EmitGraphic(Context& ctx, const Graphic* g) {
  Color c = Shown(g);
  // Fully transparent graphics stop here, before their corners are worked out.
  if (c.a <= 0.f) return;
  Quad q;
  if (!CornersOnScreen(ctx, g, &q)) return;
  const std::string& name = g->gameObject()->name();
  if (auto* t = dynamic_cast<const Text*>(g)) {
    float rectWidth = g->rectTransform()->rect().width;
    // Converts font size from canvas units to pixels by the width ratio: a rectangle 100 units
    // wide shown 250 pixels wide scales size 14 to 35. A rectangle without width keeps the size as
    // it is.
    float pixelsPerUnit = rectWidth > 0 ? q.width() / rectWidth : 1.f;
    AddText(ctx, q, t->plainText(), t->shownFontSize() * pixelsPerUnit, t->alignment, c, name, t->lineSpacing);
    return;
  }
  auto* img = dynamic_cast<const Image*>(g);
  // Checked before the button, so a filled image is drawn as its partial fill and gets no plate or
  // caption.
  if (img && img->type == Image::Type::Filled) {
    AddFilled(ctx, q, *img, c, name);
    return;
  }
  // A graphic that is neither text nor image ends up with an empty name, hence Art::None and a
  // plain rectangle.
  std::string sprite = img ? img->spriteName() : std::string();
  Art art = ArtFor(sprite);
  if (const Button* b = img ? ButtonOf(img) : nullptr) {
    AddButtonFace(ctx, q, art, c, HasOwnText(g->gameObject()) ? std::string() : CaptionText(b->caption, name), name);
    return;
  }
  if (art == Art::None) AddQuad(ctx, q, c, name);
  else if (art == Art::Panel) AddNamedPanel(ctx, q, c, sprite, name);
  else AddArt(art, q, c, name, ctx.out);
}

void WalkCanvas(Context& ctx, const Transform* t, const Canvas* owner) {
  const GameObject* g = t->gameObject();
  // Returning here leaves out the whole subtree of an inactive object.
  if (!g->activeInHierarchy()) return;
  // A nested canvas draws its own tree in its own turn.
  if (t != owner->transform() && g->GetComponent<Canvas>()) return;
  // An object's own graphics come before its children's, so children paint over their parent and
  // later siblings over earlier ones.
  for (const Graphic* gr : g->GetComponents<Graphic>()) {
    if (gr->IsDrawn()) EmitGraphic(ctx, gr);
  }
  for (const Transform* child : t->children()) WalkCanvas(ctx, child, owner);
}

void EmitWidgets(Context& ctx) {
  std::vector<UIWidget*> widgets;
  for (UIWidget* w : FindObjectsOfType<UIWidget>()) {
    if (w->enabled()) widgets.push_back(w);
  }
  // Stable, so widgets of equal depth keep the order they were found in and do not swap places
  // between frames through the sort.
  std::stable_sort(widgets.begin(), widgets.end(), [](UIWidget* a, UIWidget* b) { return a->depth < b->depth; });
  for (UIWidget* w : widgets) {
    Color c = w->color;
    c.a = w->finalAlpha();
    if (c.a <= 0.f) continue;
    Rect r = w->screenRect();
    // Built in ScreenQuad's corner order from lower-left; yMin is the bottom edge, so after the
    // flip it has the larger window y.
    Quad q{{{r.xMin(), ctx.h - r.yMin()}, {r.xMin(), ctx.h - r.yMax()}, {r.xMax(), ctx.h - r.yMax()},
            {r.xMax(), ctx.h - r.yMin()}}};
    const std::string& name = w->gameObject()->name();
    if (auto* label = dynamic_cast<UILabel*>(w)) {
      float scale = w->width > 0 ? r.width / w->width : 1.f;
      AddText(ctx, q, label->text(), label->fontSize * scale, TextAnchor::MiddleCenter, c, name);
    } else if (auto* sprite = dynamic_cast<UISprite*>(w)) {
      if (sprite->type == UISprite::Type::Filled) {
        // The strip grows from the left edge: 0.25 covers the left quarter. The continue below
        // keeps filled sprites away from the button and icon handling.
        float f = sprite->fillAmount();
        if (f > 0) AddQuad(ctx, q.Sub(0, 0, f, 1), c, name);
        continue;
      }
      Art art = ArtFor(sprite->spriteName);
      const UIButton* b = w->GetComponent<UIButton>();
      if (b && b->enabled()) {
        AddButtonFace(ctx, q, art, c, HasOwnLabel(w->gameObject()) ? std::string() : CaptionText(b->caption, name), name);
      } else if (art == Art::None) {
        AddQuad(ctx, q, c, name);
      } else if (art == Art::Panel) {
        AddNamedPanel(ctx, q, c, sprite->spriteName, name);
      } else {
        AddArt(art, q, c, name, ctx.out);
      }
    }
  }
}

ImU32 ToImColor(Color c) {
  // Clamped before scaling, as a value beyond 0 to 1 would spill into a neighbouring channel of
  // the packed colour. 0.5 rounds to 128.
  auto b = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
  return IM_COL32(b(c.r), b(c.g), b(c.b), b(c.a));
}

}  // namespace

std::vector<UiShape> CollectUi(int w, int h) {
  std::vector<UiShape> out;
  Context ctx{w, h, &out};
  // Widgets go in first and so lie beneath the canvases. The canvas list comes with the topmost
  // first and is walked backwards, so the topmost is painted last.
  EmitWidgets(ctx);
  Canvas::ForceUpdateCanvases();
  std::vector<Canvas*> canvases = Canvas::ActiveCanvasesTopFirst();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) WalkCanvas(ctx, (*it)->transform(), *it);
  return out;
}

void DrawUi(ImDrawList* list, ImFont* font, const std::vector<UiShape>& shapes) {
  auto im = [](Vector2 p) { return ImVec2(p.x, p.y); };
  std::vector<ImVec2> pts;
  for (const UiShape& s : shapes) {
    ImU32 col = ToImColor(s.color);
    switch (s.kind) {
      case UiShape::Kind::Quad:
        list->AddQuadFilled(im(s.points[0]), im(s.points[1]), im(s.points[2]), im(s.points[3]), col);
        break;
      case UiShape::Kind::Triangles:
      case UiShape::Kind::Fan: {
        // Feathered edges would show as seams between the triangles of one shape; a fan gets one
        // smooth edge drawn round it instead.
        ImDrawListFlags flags = list->Flags;
        // The flag belongs to the draw list and would affect later shapes too, so the saved value
        // is put back once the triangles are in.
        list->Flags &= ~ImDrawListFlags_AntiAliasedFill;
        if (s.kind == UiShape::Kind::Triangles) {
          for (size_t i = 0; i + 2 < s.points.size(); i += 3) {
            list->AddTriangleFilled(im(s.points[i]), im(s.points[i + 1]), im(s.points[i + 2]), col);
          }
        } else {
          for (size_t i = 1; i < s.points.size(); ++i) {
            // Wraps from the last rim point to the first, skipping the centre at index 0: with
            // four rim points the last triangle is 0, 4, 1.
            size_t next = i + 1 < s.points.size() ? i + 1 : 1;
            list->AddTriangleFilled(im(s.points[0]), im(s.points[i]), im(s.points[next]), col);
          }
        }
        list->Flags = flags;
        // Needs at least three rim points besides the centre to have an outline worth closing.
        if (s.kind == UiShape::Kind::Fan && s.points.size() > 3) {
          pts.clear();
          for (size_t i = 1; i < s.points.size(); ++i) pts.push_back(im(s.points[i]));
          list->AddPolyline(pts.data(), static_cast<int>(pts.size()), col, ImDrawFlags_Closed, 1.f);
        }
        break;
      }
      case UiShape::Kind::Line:
        pts.clear();
        for (const Vector2& p : s.points) pts.push_back(im(p));
        list->AddPolyline(pts.data(), static_cast<int>(pts.size()), col, s.closed ? ImDrawFlags_Closed : 0,
                          s.thickness);
        break;
      case UiShape::Kind::Text:
        // Lines were broken and placed by LayOut, so nothing is wrapped or aligned here.
        for (const UiTextLine& line : s.lines) list->AddText(font, s.fontSize, im(line.at), col, line.text.c_str());
        break;
    }
  }
}

}  // namespace engine::render
