// The garage settings chosen in one run are there in the next, through the store file: graphics level,
// music and sound volumes and the language.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/app/HeadlessRun.h"
#include "engine/core/KeyValueStore.h"
#include "engine/locale/Localization.h"
#include "engine/media/Device.h"
#include "engine/media/SoundManager.h"
#include "tests/support/TempDir.h"

namespace crashgame {
namespace {

using test::RunHeadless;

std::string Play(const char* name) { return std::string(CRASHGAME_SOURCE_DIR) + "/scenes/garage/plays/" + name + ".play"; }

TEST(GarageSettings, QualityVolumesAndLanguageAreKeptAcrossARestart) {
  crash_test::TempDir dir;
  const std::string store = (dir.path() / "prefs.sqlite").string();
  std::string err;
  ASSERT_EQ(RunHeadless({"--store", store, "--scene", "Garage", "--seconds", "6", "--script", Play("GarageSettings")}, &err), 0)
      << err;
  {
    auto kv = engine::KeyValueStore::OpenFile(store);
    ASSERT_TRUE(kv);
    EXPECT_EQ(kv->GetInt("GraphicQuality", -1), 2);
    EXPECT_EQ(kv->GetInt("MusicVolume", -1), 50);
    EXPECT_EQ(kv->GetInt("SoundVolume", -1), 50);
  }
  // Whatever the first run left in memory, the second reads from the file.
  engine::QualitySettings::SetQualityLevel(0, false);
  engine::SoundManager::SetMusicVolume(0.f);
  engine::Localization::ResetForTests();  // forgets the language chosen, which comes back from the store
  ASSERT_EQ(RunHeadless({"--store", store, "--scene", "Garage", "--seconds", "4", "--script", Play("GarageSettingsKept")}, &err),
            0)
      << err;
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
  EXPECT_FLOAT_EQ(engine::SoundManager::musicVolume(), 0.5f);
  EXPECT_FLOAT_EQ(engine::SoundManager::soundVolume(), 0.5f);
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "Ukrainian");
  engine::Localization::SetCurrentLanguage("English");
}

}  // namespace
}  // namespace crashgame
