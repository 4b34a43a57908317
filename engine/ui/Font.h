#pragma once
// The game's one font (DejaVu Sans where installed): glyph advances, line breaking and ink extents at a
// pixel size. Canvas layout (best fit, preferred sizes) and the desktop drawing both measure with it, so
// what the layout decides is what the window shows. Without the font file, sizes fall back to an estimate.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Vector2.h"

namespace engine::font {

// The font file texts are measured and drawn with; empty when none is installed.
const std::string& File();
bool Available();

// Width of one line of UTF-8 text (line breaks count as nothing) at `px` pixels of line height.
float LineWidth(std::string_view utf8, float px);

struct Line {
  std::string text;
  float width = 0;
};
// The text's lines at `px`: broken at '\n' and, when maxWidth > 0, at spaces (inside a word only when
// the word alone is too wide) so that each line stays within maxWidth.
std::vector<Line> Layout(std::string_view utf8, float px, float maxWidth);
// Widest line by the number of lines times the line height.
Vector2 Measure(std::string_view utf8, float px, float maxWidth = 0);

// How far the drawn glyphs of one line reach, in pixels from the line's top: the highest and lowest
// points of their outlines (both 0 for a line without ink).
struct Ink {
  float top = 0, bottom = 0;
};
Ink InkOf(std::string_view utf8, float px);

}  // namespace engine::font
