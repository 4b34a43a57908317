/*
 * Checks the player's name and avatar from typing to storage. CleanName is tested alone as a
 * static function; the other tests store values in PlayerPrefs, create an editor that reads them
 * as it starts, and look at what it shows and writes back. EditName takes the typed text and
 * SavePlayerName stores it, so they are called in that order.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Loop.h"
#include "game/garage/arenashop/NameEditor.h"
#include "tests/support/EngineTest.h"

using engine::PlayerPrefs;

namespace {

class NameEditorTest : public engine::test::EngineTest {
 protected:
  // Builds an editor with the given number of avatars, keeping it inactive until the popup and the
  // three avatar lists are filled. Stored values must be set before this call, because the editor
  // reads them as it starts.
  NameEditor* Editor(int avatars = 4) {
    auto* go = engine::GameObject::Create("NameEditor");
    go->SetActive(false);
    auto* e = go->AddComponent<NameEditor>();
    popup = engine::GameObject::Create("Popup");
    popup->SetActive(false);
    e->myPopup = popup;
    for (int k = 0; k < avatars; ++k) {
      e->avas.emplace_back(engine::GameObject::Create("Ava" + std::to_string(k))->AddComponent<Flag>());
      e->avasSmall.push_back(engine::Sprite::Create("Small" + std::to_string(k)));
      e->avasBig.push_back(engine::Sprite::Create("Big" + std::to_string(k)));
    }
    go->SetActive(true);
    engine::Loop::StepFrame(1.f / 60.f);
    return e;
  }
  engine::Ref<engine::GameObject> popup;
};

// Some literals are split in two because a hex escape swallows any hex digits after it: in "\x01B"
// the B would join the escape.
TEST(NameCleaning, TypedNamesAreCleanedBeforeTheyAreStored) {
  struct Case {
    const char* typed;
    const char* stored;
  } cases[] = {
      {"  Ace  ", "Ace"},
      {"A\x01" "B\tC\x7f", "ABC"},
      {"", "PLAYER"},
      {" \t\n ", "PLAYER"},
      {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnop"},
      {"Жора Гонщик Быстрый", "Жора Гонщик Быст"},  // 16 characters, not bytes
      {"bad\xff\xfe" "byte", "badbyte"},
      {"fifteen chars  x", "fifteen chars  x"},
      {"fifteen chars   x", "fifteen chars"},  // cut at 16, then trimmed
  };
  // Control and invalid bytes go, the ends are trimmed, 16 characters are kept, and an empty
  // result becomes PLAYER. Trimming is needed again after the cut: "fifteen chars   x" has 17
  // characters, and its first 16 end in three spaces.
  for (const Case& c : cases) EXPECT_EQ(NameEditor::CleanName(c.typed), c.stored) << c.typed;
}

TEST_F(NameEditorTest, TheFirstStartGeneratesAndStoresANameAndAsksForOne) {
  NameEditor* e = Editor();
  const std::string name = PlayerPrefs::GetString("PlayerName");
  // Six letters of "player" and a four-digit number make ten.
  ASSERT_EQ(name.size(), 10u);
  EXPECT_EQ(name.substr(0, 6), "player");
  const int number = std::stoi(name.substr(6));
  EXPECT_GE(number, 1000);
  EXPECT_LE(number, 9999);
  EXPECT_EQ(e->playerName, name);
  EXPECT_TRUE(popup->activeSelf());
}

TEST_F(NameEditorTest, ASavedNameIsCleanedStoredAndKeptWithoutAskingAgain) {
  // A name already in storage keeps the popup shut.
  PlayerPrefs::SetString("PlayerName", "Old");
  NameEditor* e = Editor();
  EXPECT_FALSE(popup->activeSelf());
  e->EditName("  New\x07 Name  ");
  e->SavePlayerName();
  EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "New Name");
  e->EditName("");
  e->SavePlayerName();
  EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "PLAYER");
}

// The control byte alone is removed; the printable rest of the sequence, "[31m", stays in the
// name.
TEST_F(NameEditorTest, AStoredNameThatIsNotCleanShowsCleaned) {
  PlayerPrefs::SetString("PlayerName", "\x1b[31mRed");
  NameEditor* e = Editor();
  EXPECT_EQ(e->playerName, "[31mRed");
  EXPECT_TRUE(log.Contains("[NameEditor] the stored name was not clean"));
}

// Four avatars give indices 0 to 3, so 7 becomes 3 and -4 becomes 0. The clamp is checked twice:
// on the stored value at the start and on a newly chosen one.
TEST_F(NameEditorTest, TheAvatarIsClampedToThoseThereAre) {
  struct Case {
    int stored, chosen, kept;
  } cases[] = {{2, 2, 2}, {7, 7, 3}, {-4, -4, 0}};
  for (const Case& c : cases) {
    PlayerPrefs::SetString("PlayerName", "x");
    PlayerPrefs::SetInt("PlayerAva", c.stored);
    NameEditor* e = Editor();
    EXPECT_EQ(e->playerAva, std::clamp(c.stored, 0, 3)) << "at start, stored " << c.stored;
    e->SetAva(c.chosen);
    // The default of -9 lies outside the valid range, so a key that was never written cannot pass
    // for avatar 0.
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerAva", -9), c.kept);
  }
}

}  // namespace
