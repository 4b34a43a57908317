#pragma once
// Draws both UI layers over the world: the touch widgets (by depth), then the canvases (lowest sorting
// order first, each in the order of its tree), with colour tints and the alpha of canvas groups.
// Sprites become placeholder art (SpriteArt.h); buttons without text of their own get a caption.
// Collecting the shapes needs no window, so layout and order can be checked headless.
#include <string>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"

struct ImDrawList;
struct ImFont;

namespace engine::render {

// One laid-out line of a text: its box starts at `at` (top-left) and is `width` by the font size.
struct UiTextLine {
  std::string text;
  Vector2 at;
  float width = 0;
};

struct UiShape {
  enum class Kind { Quad, Triangles, Fan, Line, Text };
  Kind kind = Kind::Quad;
  // Window pixels from the top-left. Quad: four corners (lower-left clockwise as on screen);
  // Triangles: three points each; Fan: the centre, then the outline seen whole from it; Line: a
  // polyline; Text: the four corners of the text's rectangle.
  std::vector<Vector2> points;
  Color color;  // alpha already multiplied by the canvas groups and widget parents
  float thickness = 0;  // Line: pixels
  bool closed = false;  // Line: back to the first point
  std::string text;
  float fontSize = 0;  // pixels
  int alignX = 0;      // 0 left, 1 centre, 2 right
  int alignY = 0;      // 0 top, 1 middle, 2 bottom
  std::vector<UiTextLine> lines;  // Text: laid out with the font's metrics within the rectangle
  bool caption = false;           // Text: a button's caption (the button has no text of its own)
  std::string source;             // name of the object it comes from
};

std::vector<UiShape> CollectUi(int screenWidth, int screenHeight);
// The least caption size in pixels, whatever the button's size.
inline constexpr float kMinCaptionPixels = 16.f;
// `font` is the font texts are drawn with (engine::font's file), at any size.
void DrawUi(ImDrawList* list, ImFont* font, const std::vector<UiShape>& shapes);

}  // namespace engine::render
