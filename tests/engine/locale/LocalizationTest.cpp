/*
 * Checks language choice, lookup and fallback of the translated texts. Texts come from a built-in
 * table plus entries added at run time, and the chosen language is kept in PlayerPrefs. All of
 * this is static state, so the setup replaces the store and the table and then resets before each
 * test.
 */
#include "engine/locale/Localization.h"

#include <gtest/gtest.h>

#include "engine/core/KeyValueStore.h"

using engine::Localization;
using engine::PlayerPrefs;

namespace {

// The columns are key, Russian, English and Ukrainian; {0} is filled in by Format.
constexpr engine::TextRow kRows[] = {
    {"player", "Игрок{0}", "Player{0}", "Гравець{0}"},
    {"kmh", "км/ч", "km/h", "км/год"},
};

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An empty in-memory store comes before the reset, so no language kept by an earlier test is
    // picked up.
    PlayerPrefs::Use(engine::KeyValueStore::InMemory());
    Localization::UseBuiltInTexts(kRows);
    Localization::ResetForTests();
  }
};

TEST_F(LocalizationTest, StartsInEnglishAndKeepsTheChoice) {
  EXPECT_EQ(Localization::CurrentLanguage(), "English");
  EXPECT_EQ(Localization::Text("kmh"), "km/h");
  ASSERT_TRUE(Localization::SetCurrentLanguage("Russian"));
  EXPECT_EQ(Localization::Text("kmh"), "км/ч");
  // An unknown language is refused and the current one stays.
  EXPECT_FALSE(Localization::SetCurrentLanguage("Klingon"));
  EXPECT_EQ(Localization::CurrentLanguage(), "Russian");

  Localization::ResetForTests();  // a new run reads the kept language
  EXPECT_EQ(Localization::CurrentLanguage(), "Russian");
}

TEST_F(LocalizationTest, NextAndPreviousWrapRound) {
  int changes = 0;
  Localization::OnLanguageChanged([&] { ++changes; });
  Localization::SetCurrentLanguage("Ukrainian");
  // Ukrainian is last and Russian first, so one step forward wraps to the start and one step back
  // returns. With the direct choice above that makes three notifications.
  Localization::NextLanguage();
  EXPECT_EQ(Localization::CurrentLanguage(), "Russian");
  Localization::PreviousLanguage();
  EXPECT_EQ(Localization::CurrentLanguage(), "Ukrainian");
  EXPECT_EQ(changes, 3);
}

TEST_F(LocalizationTest, FormatsAndFallsBack) {
  EXPECT_EQ(Localization::Format("player", {"1234"}), "Player1234");
  Localization::SetCurrentLanguage("Ukrainian");
  Localization::AddTranslation("English", "only_en", "english text");
  // Ukrainian has no such entry, so the English text is used. When English lacks it too, Text
  // returns the key itself, while GetTranslationText returns an empty result.
  EXPECT_EQ(Localization::Text("only_en"), "english text");
  EXPECT_FALSE(Localization::GetTranslationText("no_such_key"));
  EXPECT_EQ(Localization::Text("no_such_key"), "no_such_key");
}

TEST_F(LocalizationTest, BuiltInTableComesBackAfterAReset) {
  Localization::AddTranslation("English", "kmh", "changed");
  Localization::AddTranslation("English", "extra", "added by hand");
  // The reset rebuilds from the built-in rows, which undoes the changed entry and drops the added
  // one.
  Localization::ResetForTests();
  EXPECT_EQ(Localization::Text("kmh"), "km/h");
  EXPECT_FALSE(Localization::GetTranslationText("extra"));
}

}  // namespace
