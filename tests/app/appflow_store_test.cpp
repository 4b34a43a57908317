// Settings, quality switches and volumes chosen in one run are there in the next, through the store file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/crashgame/Runner.h"
#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/media/Device.h"
#include "engine/media/SoundManager.h"
#include "engine/ui/Slider.h"
#include "tests/support/TempDir.h"

namespace crashgame {
namespace {

// Plays `script` in this process with a fixed seed, replacing the play.txt of an earlier run in
// the same directory. Options that do not parse give 2 without a run. A failing run is reported
// here with all it printed, and its code then stops the caller's ASSERT_EQ.
int RunWith(std::vector<std::string> args, const crash_test::TempDir& dir, const std::string& script) {
  std::string path = (dir.path() / "play.txt").string();
  // The unnamed stream closes at the end of this statement, so the script is complete on disk
  // before the run opens it.
  std::ofstream(path) << script;
  args.insert(args.begin(), {"--headless", "--seed", "7", "--script", path});
  Options o;
  std::string error;
  if (!ParseOptions(args, &o, &error)) return 2;
  std::ostringstream out, err;
  int code = Run(o, out, err);
  EXPECT_EQ(code, 0) << out.str() << err.str();
  return code;
}

// Works after RunWith has returned because the scene stays loaded in this process. A path that
// finds nothing counts as hidden.
bool Shown(const char* path) {
  engine::GameObject* g = engine::GameObject::Find(path);
  return g && g->activeInHierarchy();
}

TEST(AppFlowStore, MenuSettingsPersistUnderTheirKeys) {
  crash_test::TempDir dir;
  std::string store = (dir.path() / "prefs.sqlite").string();
  ASSERT_EQ(RunWith({"--store", store, "--seconds", "12"}, dir,
                    "at 10.9 click Canvas/NamePopup/Close\n"  // the first start asks for a name
                    "at 11 click Canvas/OpenSettings\n"
                    "at 11.2 click Canvas/Settings/QualityRight\n"  // high wraps round to low
                    "at 11.4 click Canvas/Settings/VibrationToggle\n"
                    "at 11.6 click Canvas/Settings/SoundToggle\n"
                    "at 11.8 expect-scene 1_Select\n"),
            0);
  {
    // The block drops the test's hold on the store before the next run opens the same file.
    auto kv = engine::KeyValueStore::OpenFile(store);
    ASSERT_TRUE(kv);
    // The fallback of -1 differs from the expected 0, so a key that was never written fails too.
    EXPECT_EQ(kv->GetInt("CurrentQuality", -1), 0);
    EXPECT_EQ(kv->GetInt("Vibration_isOn", -1), 0);
    EXPECT_EQ(kv->GetInt("SoundVolumeController_isOn", -1), 0);
    // The script leaves the music alone, so the fallback of 1 accepts a missing key as well as a
    // stored 1.
    EXPECT_EQ(kv->GetInt("MusicVolumeController_isOn", 1), 1);
    EXPECT_FLOAT_EQ(kv->GetFloat("Settings_EnableVFX", -1.f), 0.5f) << "written by the settings object at start";
  }

  // This run opens the panel without switching anything, so the checks below see the state it
  // started with.
  ASSERT_EQ(RunWith({"--store", store, "--seconds", "12"}, dir, "at 11 click Canvas/OpenSettings\n"), 0);
  EXPECT_TRUE(Shown("Canvas/Settings/Quality0"));
  EXPECT_FALSE(Shown("Canvas/Settings/Quality2"));
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
  EXPECT_TRUE(Shown("Canvas/Settings/VibrationOff"));
  EXPECT_TRUE(Shown("Canvas/Settings/SoundOff"));
  EXPECT_TRUE(Shown("Canvas/Settings/MusicOn"));
}

// The two volumes swap roles between the runs. First the sound slider is clicked and the music
// keeps its starting value; then the music slider is clicked and the sound is only read back.
TEST(AppFlowStore, VolumesPersistAndTheFirstRunStartsTheMusicAtFifteen) {
  crash_test::TempDir dir;
  std::string store = (dir.path() / "prefs.sqlite").string();
  ASSERT_EQ(RunWith({"--store", store, "--crash-tests", "--seconds", "2"}, dir,
                    "at 1 expect-scene Garage\n"
                    "at 1.1 click SceneLoader/LoaderCanvas/AgeConsentPopup/Yes\n"  // the first run asks
                    "at 1.15 click DailyRewardCalendar/Popup(Clone)/Canvas/Window/Close\n"  // and shows the day
                    "at 1.2 click Canvas/OpenSettings\n"
                    "at 1.3 click Canvas/Settings/Window/SoundTab\n"
                    "at 1.5 click Canvas/Settings/Window/Sound/Sound\n"),  // the middle of the slider: 50
            0);
  {
    auto kv = engine::KeyValueStore::OpenFile(store);
    ASSERT_TRUE(kv);
    // No line of the script touches the music slider, so 15 is what the game itself stored.
    EXPECT_EQ(kv->GetInt("MusicVolume", -1), 15) << "first run";
    EXPECT_EQ(kv->GetInt("SoundVolume", -1), 50);
    EXPECT_EQ(kv->GetInt("FIRST_INIT_KEY_Music", 0), 1);
  }

  ASSERT_EQ(RunWith({"--store", store, "--crash-tests", "--seconds", "2"}, dir,
                    "at 1.2 click Canvas/OpenSettings\n"
                    "at 1.3 click Canvas/Settings/Window/SoundTab\n"
                    "at 1.5 click Canvas/Settings/Window/Sound/Music\n"),
            0);
  // The slider is read from the scene the second run left loaded, where only the music was
  // clicked.
  auto* sound = engine::GameObject::Find("Canvas/Settings/Window/Sound/Sound")->GetComponent<engine::Slider>();
  EXPECT_FLOAT_EQ(sound->value(), 50.f) << "the stored volume came back";
  // The store and the slider count from 0 to 100 and the sound manager from 0 to 1, so a click at
  // the middle is 50 there and 0.5 here.
  EXPECT_FLOAT_EQ(engine::SoundManager::musicVolume(), 0.5f);
  auto kv = engine::KeyValueStore::OpenFile(store);
  EXPECT_EQ(kv->GetInt("MusicVolume", -1), 50);
}

}  // namespace
}  // namespace crashgame
