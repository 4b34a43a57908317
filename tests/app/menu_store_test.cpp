// The player's name and avatar chosen in the arena menu are there in the next run, through the store.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/crashgame/Runner.h"
#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "tests/support/TempDir.h"

namespace crashgame {
namespace {

// Plays a script shipped with the menu scene against the store file at `store`, so two calls with
// one path act as a restart. `seconds` is text because it goes straight into the options. A parse
// error gives 2 without a run.
int Play(const std::string& store, const char* script, const char* seconds) {
  const std::string path = std::string(CRASHGAME_SOURCE_DIR) + "/scenes/menu/plays/" + script;
  Options o;
  std::string error;
  if (!ParseOptions({"--headless", "--scene", "1_Select", "--seed", "7", "--store", store, "--seconds", seconds, "--script", path},
                    &o, &error)) {
    ADD_FAILURE() << error;
    return 2;
  }
  std::ostringstream out, err;
  int code = Run(o, out, err);
  EXPECT_EQ(code, 0) << out.str() << err.str();
  return code;
}

TEST(MenuStore, TheNameAndAvatarAreKeptAcrossARestart) {
  crash_test::TempDir dir;
  const std::string store = (dir.path() / "prefs.sqlite").string();
  ASSERT_EQ(Play(store, "NameAndAvatar.play", "2.5"), 0);
  {
    auto kv = engine::KeyValueStore::OpenFile(store);
    ASSERT_TRUE(kv);
    EXPECT_EQ(kv->GetString("PlayerName", ""), "Crash Test Champ");
    EXPECT_EQ(kv->GetInt("PlayerAva", -1), 3);
  }
  ASSERT_EQ(Play(store, "NameKept.play", "1.5"), 0);
  engine::GameObject* popup = engine::GameObject::Find("Canvas/NamePopup");
  ASSERT_TRUE(popup);
  // Ava3 belongs to the stored index 3. activeSelf reads the frame's own flag, so the check holds
  // whether or not the popup around it is open.
  engine::GameObject* frame = engine::GameObject::Find("Canvas/NamePopup/Avatars/Ava3/AvatarFrame");
  EXPECT_TRUE(frame && frame->activeSelf()) << "the chosen avatar is marked again";
}

// The balance is read only after the second run, so a reward paid again there would leave a sum
// other than 500.
TEST(MenuStore, TheChannelRewardIsPaidOnceAcrossARestart) {
  crash_test::TempDir dir;
  const std::string store = (dir.path() / "prefs.sqlite").string();
  ASSERT_EQ(Play(store, "MenuServices.play", "6.5"), 0);
  ASSERT_EQ(Play(store, "ChannelKept.play", "3"), 0);
  auto kv = engine::KeyValueStore::OpenFile(store);
  ASSERT_TRUE(kv);
  EXPECT_EQ(kv->GetInt("shopcurrency", -1), 500);
  EXPECT_EQ(kv->GetInt("Reward_Tg_url", 0), 1);
}

}  // namespace
}  // namespace crashgame
