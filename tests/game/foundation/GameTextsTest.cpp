/*
 * Installs the game's texts into the engine's localization and reads them back in several
 * languages, then checks the table itself row by row.
 */
#include "game/foundation/utils/GameTexts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/KeyValueStore.h"

namespace {

using engine::Localization;

TEST(GameTextsTest, InstalledTextsShowInEveryLanguageAndSurviveAReset) {
  engine::PlayerPrefs::Use(engine::KeyValueStore::InMemory());
  InstallGameTexts();
  // Reset after the install, so the lookups below show that the texts outlive it.
  Localization::ResetForTests();
  EXPECT_EQ(Localization::Format("player", {"77"}), "Player77");
  Localization::SetCurrentLanguage("Russian");
  EXPECT_EQ(Localization::Text("kmh"), "км/ч");
  Localization::SetCurrentLanguage("Ukrainian");
  EXPECT_EQ(Localization::Text("scores_crash"), "УДАР!");
}

TEST(GameTextsTest, EveryRowHasAKeyOnceAndAnEnglishText) {
  std::set<std::string> keys;
  for (const auto& row : GameTexts()) {
    EXPECT_FALSE(row.english.empty()) << row.key;
    // The second member is false when the key was already in the set.
    EXPECT_TRUE(keys.insert(std::string(row.key)).second) << "twice: " << row.key;
  }
}

}  // namespace
