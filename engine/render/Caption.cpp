/*
 * Builds a button's label by cutting its object name into words and joining them again in sentence
 * case. ReadableName drops everything from "(Clone)" on, Words splits the rest, and Acronym
 * decides which words keep their capitals. Nothing is kept between calls, and a caption that isn't
 * empty bypasses all of this.
 */
#include "engine/render/Caption.h"

#include <cctype>
#include <vector>

namespace engine::render {
namespace {

bool Upper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }
bool Lower(char c) { return std::islower(static_cast<unsigned char>(c)) != 0; }
bool Digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::vector<std::string> Words(std::string_view name) {
  std::vector<std::string> words;
  std::string word;
  auto flush = [&] {
    if (!word.empty()) words.push_back(word);
    word.clear();
  };
  for (size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    if (c == '_' || c == '-' || c == ' ' || c == '.') {
      flush();
      continue;
    }
    if (!word.empty()) {
      char p = word.back();
      // In "BuyHDCar" the D is followed by a capital and stays with the H, while the C is followed
      // by a lower-case letter and so starts "Car".
      bool next_lower = i + 1 < name.size() && Lower(name[i + 1]);
      // A new word at lower-to-upper, at letter-digit changes, and before the last capital of an acronym.
      if ((Upper(c) && (Lower(p) || Digit(p) || (Upper(p) && next_lower))) || (Digit(c) != Digit(p))) flush();
    }
    word += c;
  }
  flush();
  return words;
}

// A lone capital fails the length test and is lowercased unless it comes first, so "PlanB" reads
// "Plan b".
bool Acronym(const std::string& w) {
  if (w.size() < 2) return false;
  for (char c : w)
    if (!Upper(c) && !Digit(c)) return false;
  return true;
}

}  // namespace

std::string ReadableName(std::string_view name) {
  if (size_t clone = name.find("(Clone)"); clone != std::string_view::npos) name = name.substr(0, clone);
  std::vector<std::string> words = Words(name);
  // "Button" says nothing a button does.
  if (words.size() > 1 && (words.back() == "Button" || words.back() == "Btn")) words.pop_back();
  std::string out;
  for (size_t i = 0; i < words.size(); ++i) {
    std::string w = words[i];
    if (!Acronym(w)) {
      for (char& c : w) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      // Indexing w[0] relies on Words never storing an empty word.
      if (i == 0) w[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(w[0])));
    }
    if (!out.empty()) out += ' ';
    out += w;
  }
  return out;
}

std::string CaptionText(const std::string& caption, std::string_view objectName) {
  return caption.empty() ? ReadableName(objectName) : caption;
}

}  // namespace engine::render
