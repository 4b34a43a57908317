#include "engine/render/UiRenderer.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/Camera.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIWidget.h"

namespace engine::render {
namespace {

// Four corners on screen (top-left pixels): lower-left, upper-left, upper-right, lower-right.
struct Quad {
  Vector2 c[4];
  // A point at fractions (u right, v up) of the rectangle.
  Vector2 At(float u, float v) const { return c[0] + (c[3] - c[0]) * u + (c[1] - c[0]) * v; }
  float width() const { return (c[3] - c[0]).magnitude(); }
};

struct Context {
  int w = 0, h = 0;
  std::vector<UiShape>* out = nullptr;
};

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
  float start = kStart[std::clamp(image.fillOrigin, 0, 3)];
  float sweep = 360.f * f * (image.fillClockwise ? -1.f : 1.f);
  int steps = std::max(2, static_cast<int>(std::ceil(64 * f)));
  auto edge = [&](float deg) {
    float r = deg * 3.14159265f / 180.f;
    float dx = std::cos(r), dy = std::sin(r);
    float k = 0.5f / std::max(std::abs(dx), std::abs(dy));
    return q.At(0.5f + dx * k, 0.5f + dy * k);
  };
  UiShape s;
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

void AddText(Context& ctx, const Quad& q, const std::string& text, float px, TextAnchor a, Color c,
             const std::string& source) {
  if (text.empty() || px <= 0) return;
  UiShape s;
  s.kind = UiShape::Kind::Text;
  s.points.assign(q.c, q.c + 4);
  s.color = c;
  s.text = text;
  s.fontSize = px;
  int i = static_cast<int>(a);
  s.alignX = i % 3;
  s.alignY = i / 3;
  s.source = source;
  ctx.out->push_back(std::move(s));
}

Color Shown(const Graphic* g) {
  Color c = g->color;
  return {c.r * g->tint.r, c.g * g->tint.g, c.b * g->tint.b, g->EffectiveAlpha() * g->tint.a};
}

void EmitGraphic(Context& ctx, const Graphic* g) {
  Color c = Shown(g);
  if (c.a <= 0.f) return;
  Quad q;
  if (!CornersOnScreen(ctx, g, &q)) return;
  const std::string& name = g->gameObject()->name();
  if (auto* t = dynamic_cast<const Text*>(g)) {
    float rectWidth = g->rectTransform()->rect().width;
    float pixelsPerUnit = rectWidth > 0 ? q.width() / rectWidth : 1.f;
    AddText(ctx, q, t->plainText(), t->shownFontSize() * pixelsPerUnit, t->alignment, c, name);
    return;
  }
  if (auto* img = dynamic_cast<const Image*>(g); img && img->type == Image::Type::Filled) {
    AddFilled(ctx, q, *img, c, name);
    return;
  }
  AddQuad(ctx, q, c, name);
}

void WalkCanvas(Context& ctx, const Transform* t, const Canvas* owner) {
  const GameObject* g = t->gameObject();
  if (!g->activeInHierarchy()) return;
  // A nested canvas draws its own tree in its own turn.
  if (t != owner->transform() && g->GetComponent<Canvas>()) return;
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
  std::stable_sort(widgets.begin(), widgets.end(), [](UIWidget* a, UIWidget* b) { return a->depth < b->depth; });
  for (UIWidget* w : widgets) {
    Color c = w->color;
    c.a = w->finalAlpha();
    if (c.a <= 0.f) continue;
    Rect r = w->screenRect();
    Quad q{{{r.xMin(), ctx.h - r.yMin()}, {r.xMin(), ctx.h - r.yMax()}, {r.xMax(), ctx.h - r.yMax()},
            {r.xMax(), ctx.h - r.yMin()}}};
    const std::string& name = w->gameObject()->name();
    if (auto* label = dynamic_cast<UILabel*>(w)) {
      float scale = w->width > 0 ? r.width / w->width : 1.f;
      AddText(ctx, q, label->text(), label->fontSize * scale, TextAnchor::MiddleCenter, c, name);
    } else if (auto* sprite = dynamic_cast<UISprite*>(w)) {
      float f = sprite->type == UISprite::Type::Filled ? sprite->fillAmount() : 1.f;
      if (f > 0) AddQuad(ctx, Quad{{q.At(0, 0), q.At(0, 1), q.At(f, 1), q.At(f, 0)}}, c, name);
    }
  }
}

ImU32 ToImColor(Color c) {
  auto b = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
  return IM_COL32(b(c.r), b(c.g), b(c.b), b(c.a));
}

}  // namespace

std::vector<UiShape> CollectUi(int w, int h) {
  std::vector<UiShape> out;
  Context ctx{w, h, &out};
  EmitWidgets(ctx);
  Canvas::ForceUpdateCanvases();
  std::vector<Canvas*> canvases = Canvas::ActiveCanvasesTopFirst();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) WalkCanvas(ctx, (*it)->transform(), *it);
  return out;
}

void DrawUi(ImDrawList* list, ImFont* font, const std::vector<UiShape>& shapes) {
  auto im = [](Vector2 p) { return ImVec2(p.x, p.y); };
  for (const UiShape& s : shapes) {
    ImU32 col = ToImColor(s.color);
    switch (s.kind) {
      case UiShape::Kind::Quad:
        list->AddQuadFilled(im(s.points[0]), im(s.points[1]), im(s.points[2]), im(s.points[3]), col);
        break;
      case UiShape::Kind::Triangles: {
        // Feathered edges would show as seams between the triangles of one shape.
        ImDrawListFlags flags = list->Flags;
        list->Flags &= ~ImDrawListFlags_AntiAliasedFill;
        for (size_t i = 0; i + 2 < s.points.size(); i += 3) {
          list->AddTriangleFilled(im(s.points[i]), im(s.points[i + 1]), im(s.points[i + 2]), col);
        }
        list->Flags = flags;
        break;
      }
      case UiShape::Kind::Text: {
        float x0 = s.points[0].x, x1 = x0, y0 = s.points[0].y, y1 = y0;
        for (const Vector2& p : s.points) {
          x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        // Each line keeps the alignment; a line too long for the rectangle wraps inside it.
        float wrap = std::max(1.f, x1 - x0);
        std::vector<std::string> lines;
        for (size_t start = 0;;) {
          size_t nl = s.text.find('\n', start);
          lines.push_back(s.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
          if (nl == std::string::npos) break;
          start = nl + 1;
        }
        std::vector<ImVec2> sizes;
        float total = 0;
        for (const std::string& line : lines) {
          sizes.push_back(font->CalcTextSizeA(s.fontSize, FLT_MAX, wrap, line.c_str()));
          total += std::max(sizes.back().y, s.fontSize);
        }
        float y = s.alignY == 0 ? y0 : s.alignY == 1 ? (y0 + y1 - total) / 2 : y1 - total;
        for (size_t i = 0; i < lines.size(); ++i) {
          float wx = sizes[i].x;
          float x = s.alignX == 0 ? x0 : s.alignX == 1 ? (x0 + x1 - wx) / 2 : x1 - wx;
          list->AddText(font, s.fontSize, ImVec2(x, y), col, lines[i].c_str(), nullptr, wrap);
          y += std::max(sizes[i].y, s.fontSize);
        }
        break;
      }
    }
  }
}

}  // namespace engine::render
