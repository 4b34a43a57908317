#pragma once
// Texts by key in the game's languages and the current language. A text may be a format with
// positional "{0}", "{1}" placeholders. The chosen language is kept in the key-value store.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One text in every language: Russian, English and, where given, Ukrainian.
struct TextRow {
  std::string_view key, russian, english, ukrainian;
};

class Localization {
 public:
  // The language list, in order: "Russian", "English", "Ukrainian".
  static const std::vector<std::string>& Languages();
  static int CurrentLanguageIndex();
  static const std::string& CurrentLanguage();
  // Applies and keeps the language; false (nothing changes) for a name not in the list.
  static bool SetCurrentLanguage(std::string_view language);
  // Step through the list, wrapping round.
  static void NextLanguage();
  static void PreviousLanguage();

  // The text of `key` in the current language, falling back to English; nullopt when no table has it.
  static std::optional<std::string> GetTranslationText(std::string_view key);
  // The text, or the key itself when missing (so a missing text shows up on screen).
  static std::string Text(std::string_view key);
  // The text used as a format with positional arguments.
  static std::string Format(std::string_view key, const std::vector<std::string>& args);

  // Adds or replaces one text; language must be in the list.
  static bool AddTranslation(std::string_view language, std::string_view key, std::string_view text);
  // Called after every change of the current language.
  static int OnLanguageChanged(std::function<void()> handler);
  static void RemoveLanguageChanged(int id);

  // The game's own table: added now and again after every reset. The rows must outlive the program.
  static void UseBuiltInTexts(std::span<const TextRow> rows);

  // Key under which the chosen language is kept.
  static constexpr std::string_view kStoreKey = "Localization.CurrentLanguage";
  // Back to the built-in tables and the language from the store (English when none is kept).
  static void ResetForTests();
};

}  // namespace engine
