/*
 * Turns a sprite name into a small vector drawing. ArtFor lowers the name and looks it up in a
 * word table whose order decides. AddArt then draws the result through a Pen, which maps
 * unit-square coordinates onto the centred square of the target box and appends fans and lines to
 * the caller's list. The list is in painting order, so later shapes cover earlier ones. Panels
 * bypass the Pen and fill the whole box.
 */
#include "engine/render/SpriteArt.h"

#include <cctype>
#include <cmath>
#include <initializer_list>
#include <string>

namespace engine::render {
namespace {

constexpr float kPi = 3.14159265f;

// A sprite name matches a row when it contains every word of it (letter case aside); first match wins.
struct Row {
  std::initializer_list<const char*> words;
  Art art;
};

// Words match anywhere in the name, so narrow rows must stand above broad ones: "star_empty" has
// to meet its two-word row before plain "star", and a lone "arrow" comes after the four
// directions. "StartMenu" gives Play because "start" stands above "menu".
const Row kTable[] = {
    // Before the stars: "restart" and "start" hold "star".
    {{"restart"}, Art::Restart},
    {{"retry"}, Art::Restart},
    {{"start"}, Art::Play},
    {{"star", "empty"}, Art::StarOutline},
    {{"star", "off"}, Art::StarOutline},
    {{"star"}, Art::StarFull},
    {{"arrow", "left"}, Art::ArrowLeft},
    {{"arrow", "right"}, Art::ArrowRight},
    {{"arrow", "up"}, Art::ArrowUp},
    {{"arrow", "down"}, Art::ArrowDown},
    {{"previous"}, Art::ArrowLeft},
    {{"next"}, Art::ArrowRight},
    {{"arrow"}, Art::ArrowRight},
    {{"lock"}, Art::Lock},
    {{"pause"}, Art::Pause},
    {{"play"}, Art::Play},
    {{"garage"}, Art::Garage},
    {{"menu"}, Art::Menu},
    {{"home"}, Art::Menu},
    {{"video"}, Art::Video},
    {{"watchad"}, Art::Video},
    {{"coin"}, Art::Coin},
    {{"money"}, Art::Coin},
};

std::string Lowered(std::string_view s) {
  std::string out(s);
  // tolower is undefined for negative values, which a plain char may hold for bytes above 127,
  // hence the cast.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Shapes in the unit square of a box (u right, v up).
struct Pen {
  // The box and the source are references, so both must outlive the pen.
  const ScreenQuad& box;
  Color color;
  const std::string& source;
  std::vector<UiShape>* out;

  // Line thickness is a fraction of this width. AddArt passes a square box, so 0.07 on a 100-pixel
  // box gives 7 pixels.
  float side() const { return box.width(); }
  UiShape Shape(UiShape::Kind kind) const {
    UiShape s;
    s.kind = kind;
    s.color = color;
    s.source = source;
    return s;
  }
  // A convex or centre-visible outline, filled from (cu, cv).
  void Fan(float cu, float cv, const std::vector<Vector2>& rim, Color c) const {
    UiShape s = Shape(UiShape::Kind::Fan);
    s.color = c;
    // The centre goes first and the rim after it, as DrawUi expects of a fan. DrawUi joins the
    // last rim point to the first, so a rim need not repeat its start.
    s.points.push_back(box.At(cu, cv));
    for (Vector2 p : rim) s.points.push_back(box.At(p.x, p.y));
    out->push_back(std::move(s));
  }
  void Fill(float cu, float cv, const std::vector<Vector2>& rim) const { Fan(cu, cv, rim, color); }
  void Rect(float u0, float v0, float u1, float v1) const { Fill((u0 + u1) / 2, (v0 + v1) / 2, {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}}); }
  void Line(const std::vector<Vector2>& pts, float thickness, bool closed, Color c) const {
    UiShape s = Shape(UiShape::Kind::Line);
    s.color = c;
    s.thickness = thickness * side();
    s.closed = closed;
    for (Vector2 p : pts) s.points.push_back(box.At(p.x, p.y));
    out->push_back(std::move(s));
  }
  // Returns steps + 1 points with both ends included; steps must be above zero because it divides.
  // Angles run anticlockwise from the right, as v points up: 0 to 180 in 16 steps is the upper
  // half circle in 17 points.
  static std::vector<Vector2> Arc(float cu, float cv, float r, float fromDeg, float toDeg, int steps) {
    std::vector<Vector2> pts;
    for (int i = 0; i <= steps; ++i) {
      float a = (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(steps)) * kPi / 180.f;
      pts.push_back({cu + r * std::cos(a), cv + r * std::sin(a)});
    }
    return pts;
  }
};

// Ten points 36 degrees apart, starting at the top and alternating between tip radius 0.48 and
// notch radius 0.19. The outline is not convex but is wholly visible from (0.5, 0.52), the centre
// AddArt fills it from.
std::vector<Vector2> StarRim() {
  std::vector<Vector2> rim;
  for (int i = 0; i < 10; ++i) {
    float r = i % 2 == 0 ? 0.48f : 0.19f;
    float a = (90.f + 36.f * static_cast<float>(i)) * kPi / 180.f;
    rim.push_back({0.5f + r * std::cos(a), 0.52f + r * std::sin(a)});
  }
  return rim;
}

// An arrow pointing right, turned by `turns` quarter turns anticlockwise.
void Arrow(const Pen& pen, int turns) {
  auto turn = [turns](Vector2 p) {
    // A quarter turn about the square's centre: the tip (0.88, 0.5) goes to (0.5, 0.88), pointing
    // up, and a second turn takes it to (0.12, 0.5), pointing left.
    for (int i = 0; i < turns; ++i) p = {1.f - p.y, p.x};
    return p;
  };
  std::vector<Vector2> shaft = {{0.15f, 0.41f}, {0.15f, 0.59f}, {0.55f, 0.59f}, {0.55f, 0.41f}};
  std::vector<Vector2> head = {{0.5f, 0.2f}, {0.5f, 0.8f}, {0.88f, 0.5f}};
  for (auto& p : shaft) p = turn(p);
  for (auto& p : head) p = turn(p);
  // The fan centres turn with their rims; an unturned centre could lie outside its outline and the
  // fill would spill over.
  Vector2 sc = turn({0.35f, 0.5f}), hc = turn({0.62f, 0.5f});
  pen.Fill(sc.x, sc.y, shaft);
  pen.Fill(hc.x, hc.y, head);
}

}  // namespace

Art ArtFor(std::string_view spriteName) {
  if (spriteName.empty()) return Art::None;
  std::string name = Lowered(spriteName);
  for (const Row& row : kTable) {
    bool all = true;
    for (const char* w : row.words) all = all && name.find(w) != std::string::npos;
    if (all) return row.art;
  }
  return Art::Panel;
}

bool IsIcon(Art art) { return art != Art::None && art != Art::Panel; }

void AddRoundedPanel(const ScreenQuad& box, Color color, const std::string& source, std::vector<UiShape>* out) {
  float w = box.width(), h = box.height();
  if (w <= 0 || h <= 0) return;
  float r = std::min(w, h) * 0.18f;
  // One pixel radius becomes two fractions, so the corners stay round on a box that is not square:
  // 200 by 100 gives r = 18, ru = 0.09 and rv = 0.18.
  float ru = r / w, rv = r / h;
  UiShape s;
  s.kind = UiShape::Kind::Fan;
  s.color = color;
  s.source = source;
  s.points.push_back(box.At(0.5f, 0.5f));
  // Corners anticlockwise from the lower right, each a quarter circle.
  const float cu[4] = {1 - ru, 1 - ru, ru, ru}, cv[4] = {rv, 1 - rv, 1 - rv, rv};
  constexpr int kSteps = 6;
  for (int k = 0; k < 4; ++k) {
    // Corner k sweeps a quarter circle from -90 + 90k degrees, so k = 0 covers -90 to 0 at the
    // lower right. The straight sides need no points of their own: they join one corner's last
    // point to the next corner's first.
    for (int i = 0; i <= kSteps; ++i) {
      float a = (-90.f + 90.f * static_cast<float>(k) + 90.f * static_cast<float>(i) / kSteps) * kPi / 180.f;
      s.points.push_back(box.At(cu[k] + ru * std::cos(a), cv[k] + rv * std::sin(a)));
    }
  }
  out->push_back(std::move(s));
}

void AddArt(Art art, const ScreenQuad& whole, Color color, const std::string& source, std::vector<UiShape>* out) {
  ScreenQuad box = whole.Square();
  Pen pen{box, color, source, out};
  Color darker(color.r * 0.65f, color.g * 0.65f, color.b * 0.65f, color.a);
  switch (art) {
    case Art::None:
    case Art::Panel: AddRoundedPanel(whole, color, source, out); return;
    case Art::StarFull: pen.Fill(0.5f, 0.52f, StarRim()); return;
    case Art::StarOutline: pen.Line(StarRim(), 0.07f, true, color); return;
    case Art::ArrowRight: Arrow(pen, 0); return;
    case Art::ArrowUp: Arrow(pen, 1); return;
    case Art::ArrowLeft: Arrow(pen, 2); return;
    case Art::ArrowDown: Arrow(pen, 3); return;
    case Art::Play: pen.Fill(0.45f, 0.5f, {{0.25f, 0.15f}, {0.25f, 0.85f}, {0.85f, 0.5f}}); return;
    case Art::Pause:
      pen.Rect(0.22f, 0.15f, 0.42f, 0.85f);
      pen.Rect(0.58f, 0.15f, 0.78f, 0.85f);
      return;
    case Art::Restart: {
      // Most of a circle with an arrowhead at its open end.
      pen.Line(Pen::Arc(0.5f, 0.5f, 0.3f, 60.f, 350.f, 24), 0.1f, false, color);
      // Radius and angle must match the start of the arc above, or the head comes off its end;
      // here that point is about (0.65, 0.76).
      Vector2 end = {0.5f + 0.3f * std::cos(60.f * kPi / 180.f), 0.5f + 0.3f * std::sin(60.f * kPi / 180.f)};
      pen.Fill(end.x, end.y - 0.03f, {{end.x - 0.17f, end.y + 0.05f}, {end.x + 0.06f, end.y + 0.14f}, {end.x + 0.05f, end.y - 0.16f}});
      return;
    }
    case Art::Garage:
      pen.Fill(0.5f, 0.7f, {{0.08f, 0.58f}, {0.5f, 0.9f}, {0.92f, 0.58f}});
      // Left open at the top, where the roof's lower edge at the same v = 0.58 closes it.
      pen.Line({{0.18f, 0.58f}, {0.18f, 0.12f}, {0.82f, 0.12f}, {0.82f, 0.58f}}, 0.08f, false, color);
      pen.Rect(0.32f, 0.12f, 0.68f, 0.26f);
      pen.Rect(0.32f, 0.32f, 0.68f, 0.4f);
      return;
    case Art::Menu:
      for (float v : {0.22f, 0.46f, 0.7f}) pen.Rect(0.15f, v, 0.85f, v + 0.1f);
      return;
    case Art::Video:
      pen.Line({{0.1f, 0.2f}, {0.1f, 0.8f}, {0.9f, 0.8f}, {0.9f, 0.2f}}, 0.07f, true, color);
      pen.Fill(0.47f, 0.5f, {{0.38f, 0.32f}, {0.38f, 0.68f}, {0.66f, 0.5f}});
      return;
    case Art::Lock:
      // The half circle ends at v = 0.52, below the body's top at 0.55, so the body drawn next
      // covers the joint.
      pen.Line(Pen::Arc(0.5f, 0.52f, 0.2f, 0.f, 180.f, 16), 0.09f, false, color);
      pen.Rect(0.2f, 0.1f, 0.8f, 0.55f);
      return;
    case Art::Coin:
      pen.Fill(0.5f, 0.5f, Pen::Arc(0.5f, 0.5f, 0.42f, 0.f, 360.f, 32));
      pen.Line(Pen::Arc(0.5f, 0.5f, 0.3f, 0.f, 360.f, 32), 0.06f, true, darker);
      return;
  }
}

}  // namespace engine::render
