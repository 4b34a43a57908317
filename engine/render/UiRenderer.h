#pragma once
// Draws both UI layers over the world: the touch widgets (by depth), then the canvases (lowest sorting
// order first, each in the order of its tree), with colour tints and the alpha of canvas groups.
// Collecting the shapes needs no window, so layout and order can be checked headless.
#include <string>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"

struct ImDrawList;
struct ImFont;

namespace engine::render {

struct UiShape {
  enum class Kind { Quad, Triangles, Text };
  Kind kind = Kind::Quad;
  // Window pixels from the top-left. Quad: four corners (lower-left clockwise as on screen);
  // Triangles: three points each; Text: the four corners of the text's rectangle.
  std::vector<Vector2> points;
  Color color;  // alpha already multiplied by the canvas groups and widget parents
  std::string text;
  float fontSize = 0;  // pixels
  int alignX = 0;      // 0 left, 1 centre, 2 right
  int alignY = 0;      // 0 top, 1 middle, 2 bottom
  std::string source;  // name of the object it comes from
};

std::vector<UiShape> CollectUi(int screenWidth, int screenHeight);
// `font` is the font texts are drawn with, at any size.
void DrawUi(ImDrawList* list, ImFont* font, const std::vector<UiShape>& shapes);

}  // namespace engine::render
