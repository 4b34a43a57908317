/*
 * Measures and breaks text with one font face, loaded on first use and kept for the rest of the
 * run. Text is decoded to code points, their advances are summed in font units and the sum is
 * scaled to pixels. Layout splits at line breaks and hands each paragraph to Wrap, and Measure
 * takes its size from the lines Layout returns. If no face loads, widths come from a fixed advance
 * per character and ink extents are zero. The face's advance cache fills without a lock, so
 * concurrent callers need their own.
 */
#include "engine/ui/Font.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unordered_map>

namespace engine::font {
namespace {

constexpr const char* kFontFiles[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
// Without a font: an average glyph about 0.55 of the line height wide.
constexpr float kEstimatedAdvance = 0.55f;

struct Face {
  std::string file;
  std::vector<unsigned char> data;
  // Keeps a pointer into `data`, so those bytes must stay in place and unchanged while the face is
  // used.
  stbtt_fontinfo info{};
  bool ok = false;
  float unitsPerPixelHeight = 1;  // font units for one pixel of line height
  int ascent = 0;
  std::unordered_map<int, int> advances;  // font units, by code point

  Face() {
    for (const char* f : kFontFiles) {
      std::error_code ec;
      if (!std::filesystem::exists(f, ec)) continue;
      std::ifstream in(f, std::ios::binary);
      data.assign(std::istreambuf_iterator<char>(in), {});
      if (!data.empty() && stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
        int descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
        // Descent is negative in font units, so subtracting it adds: ascent 1900 and descent -500
        // give 2400, and text at 24 pixels is then scaled by 0.01.
        unitsPerPixelHeight = static_cast<float>(ascent - descent);
        ok = unitsPerPixelHeight > 0;
        if (ok) {
          file = f;
          break;
        }
      }
    }
  }

  // Needs `ok`, since `info` is not set up otherwise. A code point the font lacks gets the advance
  // of its missing-character glyph.
  int Advance(int cp) {
    auto it = advances.find(cp);
    if (it != advances.end()) return it->second;
    int adv = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&info, cp, &adv, &bearing);
    advances.emplace(cp, adv);
    return adv;
  }
};

// Built on the first call; a load that failed is not tried again.
Face& TheFace() {
  static Face face;
  return face;
}

// Bytes of the UTF-8 sequence a lead byte starts; 0 for a byte that starts none.
int SequenceBytes(unsigned char c) {
  // 0xC3 shifted right by 5 is 6, so it starts two bytes; a continuation byte (0x80 to 0xBF)
  // matches no case and gives 0.
  return c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
}

// Decodes UTF-8; a broken byte reads as one replacement character.
template <class F>
void ForEachCodePoint(std::string_view s, F&& f) {
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int n = SequenceBytes(c);
    // A sequence cut off by the end of the text counts as broken too; moving on by one byte keeps
    // the loop advancing.
    if (n == 0 || i + static_cast<size_t>(n) > s.size()) {
      f(0xFFFD);
      ++i;
      continue;
    }
    // The mask strips the length bits: 0xC3 0xA9 gives 3, then 3 * 64 + 0x29 = 233.
    int cp = n == 1 ? c : c & (0x7F >> n);
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    f(cp);
    i += static_cast<size_t>(n);
  }
}

// Breaks one paragraph (no '\n') into lines within maxWidth.
void Wrap(std::string_view para, float px, float maxWidth, std::vector<Line>* out) {
  // An empty paragraph also ends here as one empty line, so blank lines keep their height.
  if (maxWidth <= 0 || LineWidth(para, px) <= maxWidth) {
    out->push_back({std::string(para), LineWidth(para, px)});
    return;
  }
  std::string line;
  // The space after a word is added before it is known whether the next word fits, so it must come
  // off before the line is measured.
  auto flush = [&] {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out->push_back({line, LineWidth(line, px)});
    line.clear();
  };
  size_t i = 0;
  while (i < para.size()) {
    size_t space = para.find(' ', i);
    std::string_view word = para.substr(i, space == std::string_view::npos ? std::string_view::npos : space - i);
    std::string candidate = line + std::string(word);
    // An empty line takes any word, even one too wide, and leaves the splitting to the loop below.
    if (line.empty() || LineWidth(candidate, px) <= maxWidth) {
      line = candidate;
    } else {
      flush();
      line = std::string(word);
    }
    // A word too wide on its own breaks between characters.
    while (LineWidth(line, px) > maxWidth && line.size() > 1) {
      std::string head;
      size_t used = 0;
      for (size_t k = 0; k < line.size();) {
        // Steps over whole UTF-8 sequences, so a character is never split; a broken byte counts as
        // one.
        size_t n = std::min<size_t>(std::max(1, SequenceBytes(static_cast<unsigned char>(line[k]))), line.size() - k);
        std::string next = head + line.substr(k, n);
        // The first character is taken whatever its width, or a very small maxWidth would loop
        // forever.
        if (!head.empty() && LineWidth(next, px) > maxWidth) break;
        head = next;
        used = k + n;
        k += n;
      }
      // Only one character is left and it is too wide by itself, so it stays as the current line.
      if (used >= line.size()) break;
      out->push_back({head, LineWidth(head, px)});
      line = line.substr(used);
    }
    if (space == std::string_view::npos) break;
    line += ' ';
    i = space + 1;
  }
  flush();
}

}  // namespace

const std::string& File() { return TheFace().file; }
bool Available() { return TheFace().ok; }

float LineWidth(std::string_view s, float px) {
  Face& f = TheFace();
  float units = 0;
  int count = 0;
  ForEachCodePoint(s, [&](int cp) {
    if (cp == '\n' || cp == '\r') return;
    ++count;
    if (f.ok) units += static_cast<float>(f.Advance(cp));
  });
  if (!f.ok) return static_cast<float>(count) * px * kEstimatedAdvance;
  return units * px / f.unitsPerPixelHeight;
}

// Returns at least one line: "" gives one empty line and "a\n" gives two, the second empty.
std::vector<Line> Layout(std::string_view s, float px, float maxWidth) {
  std::vector<Line> lines;
  for (size_t start = 0;;) {
    size_t nl = s.find('\n', start);
    Wrap(s.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start), px, maxWidth, &lines);
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}

Vector2 Measure(std::string_view s, float px, float maxWidth) {
  std::vector<Line> lines = Layout(s, px, maxWidth);
  float w = 0;
  for (const Line& l : lines) w = std::max(w, l.width);
  return {w, static_cast<float>(lines.size()) * px};
}

Ink InkOf(std::string_view s, float px) {
  Face& f = TheFace();
  if (!f.ok) return {};
  // Font units grow upwards and pixels downwards, hence the subtraction from the ascent: at scale
  // 0.01 with ascent 1900, a highest point of 1500 gives top 4.
  float scale = px / f.unitsPerPixelHeight;
  int top = 0, bottom = 0;
  bool any = false;
  ForEachCodePoint(s, [&](int cp) {
    int x0, y0, x1, y1;
    if (!stbtt_GetCodepointBox(&f.info, cp, &x0, &y0, &x1, &y1) || y1 <= y0) return;
    top = any ? std::max(top, y1) : y1;
    bottom = any ? std::min(bottom, y0) : y0;
    any = true;
  });
  if (!any) return {};
  // Glyph boxes are in font units up from the baseline, which lies `ascent` below the line's top.
  return {(static_cast<float>(f.ascent) - top) * scale, (static_cast<float>(f.ascent) - bottom) * scale};
}

}  // namespace engine::font
