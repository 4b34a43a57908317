#pragma once
// The game's own texts, one row per key: Russian, English and, where given, Ukrainian.
#include <span>
#include <string_view>

namespace engine {

struct TextRow {
  std::string_view key, russian, english, ukrainian;
};

std::span<const TextRow> BuiltInTexts();

}  // namespace engine
