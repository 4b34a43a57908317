/*
 * Splits UTF-8 into code points, removes rich-text tags, and picks the font size to show by
 * measuring the text without its tags.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Reads the length from the lead byte's top bits. A stray continuation byte counts as 1, so the
// splitting loop still advances.
size_t CodePointBytes(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c >> 5) == 0x6) return 2;
  if ((c >> 4) == 0xE) return 3;
  if ((c >> 3) == 0x1E) return 4;
  return 1;
}
}  // namespace

std::vector<std::string> Utf8Split(std::string_view s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    // Cuts short a sequence that the end of the text breaks off.
    size_t n = std::min(CodePointBytes(static_cast<unsigned char>(s[i])), s.size() - i);
    out.emplace_back(s.substr(i, n));
    i += n;
  }
  return out;
}

size_t Utf8Length(std::string_view s) { return Utf8Split(s).size(); }

std::string Text::plainText() const {
  if (!supportRichText) return text_;
  std::string out;
  for (size_t i = 0; i < text_.size(); ++i) {
    if (text_[i] == '<') {
      size_t close = text_.find('>', i);
      // Whatever stands between the brackets is dropped, known tag or not: <b>Hi</b> gives Hi. A
      // bracket that is never closed stays as text.
      if (close != std::string::npos) {
        i = close;
        continue;
      }
    }
    out += text_[i];
  }
  return out;
}

Vector2 Text::MeasureSize(int size) const {
  Vector2 m = font::Measure(plainText(), static_cast<float>(size));
  return {m.x, m.y * lineSpacing};
}

int Text::shownFontSize() const {
  if (!resizeTextForBestFit) return fontSize;
  Rect r = const_cast<Text*>(this)->rectTransform()->rect();
  // Tries sizes from the largest down. The minimum is returned unmeasured, so the text may still
  // overflow at that size.
  for (int s = resizeTextMaxSize; s > resizeTextMinSize; --s) {
    Vector2 need = MeasureSize(s);
    if (need.x <= r.width && need.y <= r.height) return s;
  }
  return resizeTextMinSize;
}

}  // namespace engine
