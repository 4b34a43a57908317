/*
 * Looks up texts by key in one table per language and keeps track of the chosen language. The
 * state is a single static object reached through S(), which fills the tables on first use.
 * Language changes go through Apply, which stores the name and then calls the subscribers. A
 * lookup tries the current language and then English.
 */
#include "engine/locale/Localization.h"

#include <map>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

struct State {
  // One table for each entry of Languages(), in the same order. The transparent comparison allows
  // lookup by string_view without building a string.
  std::vector<std::map<std::string, std::string, std::less<>>> tables;
  int current = -1;  // -1: not chosen yet, read from the store on first use
  std::map<int, std::function<void()>> handlers;
  int nextHandler = 1;
  bool loaded = false;
};

// Kept outside State, so that the rows survive a reset and can be loaded again.
std::span<const TextRow>& BuiltIn() {
  static std::span<const TextRow> rows;
  return rows;
}

void AddRows(State& s, std::span<const TextRow> rows) {
  for (const auto& t : rows) {
    for (size_t i = 0; i < s.tables.size(); ++i) {
      // The column follows the table index, so this must change together with Languages(). An
      // empty cell is skipped, which leaves the English fallback working for that key.
      std::string_view text = i == 0 ? t.russian : i == 1 ? t.english : t.ukrainian;
      if (!text.empty()) s.tables[i][std::string(t.key)] = std::string(text);
    }
  }
}

State& S() {
  static State s;
  if (!s.loaded) {
    s.loaded = true;
    s.tables.assign(Localization::Languages().size(), {});
    AddRows(s, BuiltIn());
  }
  return s;
}

int IndexOf(std::string_view language) {
  const auto& l = Localization::Languages();
  for (size_t i = 0; i < l.size(); ++i)
    if (l[i] == language) return static_cast<int>(i);
  return -1;
}

constexpr int kEnglish = 1;

// The index must be valid for Languages(). Choosing the language already in use still stores it
// and calls the handlers.
void Apply(int index) {
  State& s = S();
  s.current = index;
  PlayerPrefs::SetString(Localization::kStoreKey, Localization::Languages()[index]);
  // Since the pass runs over a copy, a handler removed by another one during it is still called
  // this time.
  auto handlers = s.handlers;  // a handler may unsubscribe itself
  for (auto& [id, h] : handlers) h();
}

}  // namespace

const std::vector<std::string>& Localization::Languages() {
  static const std::vector<std::string> languages = {"Russian", "English", "Ukrainian"};
  return languages;
}

int Localization::CurrentLanguageIndex() {
  State& s = S();
  if (s.current < 0) {
    // A stored name outside the list gives -1 and so English; that choice is not written back to
    // the store.
    int stored = IndexOf(PlayerPrefs::GetString(kStoreKey));
    s.current = stored >= 0 ? stored : kEnglish;
  }
  return s.current;
}

const std::string& Localization::CurrentLanguage() { return Languages()[CurrentLanguageIndex()]; }

bool Localization::SetCurrentLanguage(std::string_view language) {
  int i = IndexOf(language);
  if (i < 0) {
    Debug::LogWarning("[Localization] unknown language " + std::string(language));
    return false;
  }
  Apply(i);
  return true;
}

void Localization::NextLanguage() {
  int n = static_cast<int>(Languages().size());
  Apply((CurrentLanguageIndex() + 1) % n);
}

void Localization::PreviousLanguage() {
  int n = static_cast<int>(Languages().size());
  // Adding n keeps the sum from going negative: from index 0, (0 + 3 - 1) % 3 is 2.
  Apply((CurrentLanguageIndex() + n - 1) % n);
}

std::optional<std::string> Localization::GetTranslationText(std::string_view key) {
  State& s = S();
  for (int i : {CurrentLanguageIndex(), kEnglish}) {
    auto it = s.tables[i].find(key);
    if (it != s.tables[i].end()) return it->second;
  }
  return std::nullopt;
}

std::string Localization::Text(std::string_view key) {
  auto t = GetTranslationText(key);
  return t ? *t : std::string(key);
}

std::string Localization::Format(std::string_view key, const std::vector<std::string>& args) {
  return text::Format(Text(key), args);
}

bool Localization::AddTranslation(std::string_view language, std::string_view key, std::string_view text) {
  int i = IndexOf(language);
  if (i < 0) return false;
  S().tables[i][std::string(key)] = std::string(text);
  return true;
}

int Localization::OnLanguageChanged(std::function<void()> handler) {
  State& s = S();
  int id = s.nextHandler++;
  s.handlers[id] = std::move(handler);
  return id;
}

void Localization::RemoveLanguageChanged(int id) { S().handlers.erase(id); }

void Localization::UseBuiltInTexts(std::span<const TextRow> rows) {
  // Set before S() is called. On first use S() loads these rows itself and AddRows merely repeats
  // them; later on, AddRows is what brings them in.
  BuiltIn() = rows;
  AddRows(S(), rows);
}

void Localization::ResetForTests() {
  // The fresh state is marked as not loaded, so the next S() refills the tables. Added
  // translations and subscribers are lost, and handler ids start at 1 again.
  S() = State{};
}

}  // namespace engine
