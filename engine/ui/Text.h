#pragma once
// A canvas text label. Best fit picks the largest font size between the limits at which the text fits
// its rectangle, measured with the game's font (the one the window draws with).
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public Graphic {
 public:
  Text() { color = Color(0.196f, 0.196f, 0.196f, 1.f); }

  const std::string& text() const { return text_; }
  virtual void SetText(std::string t) { text_ = std::move(t); }

  std::string font = "Arial";
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool supportRichText = true;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  float lineSpacing = 1.f;

  // The size the text is shown at: fontSize, or the best fit.
  int shownFontSize() const;
  // Size of the text at a font size (no wrapping), in canvas units.
  Vector2 MeasureSize(int size) const;
  float preferredWidth() const { return MeasureSize(fontSize).x; }
  float preferredHeight() const { return MeasureSize(fontSize).y; }
  // The text without rich-text tags.
  std::string plainText() const;

  std::string_view TypeName() const override { return "Text"; }

 private:
  std::string text_;
};

// Number of code points in UTF-8 text (a broken byte counts as one).
size_t Utf8Length(std::string_view s);
// Splits UTF-8 text into code points.
std::vector<std::string> Utf8Split(std::string_view s);

}  // namespace engine
