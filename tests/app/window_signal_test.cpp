// A window run asked to end by a signal stops at the next frame and saves the store, as closing the
// window does.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "app/crashgame/Runner.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/PlayScript.h"
#include "engine/render/VirtualDisplay.h"
#include "tests/support/TempDir.h"

namespace crashgame {
namespace {

TEST(WindowSignal, ASignalEndsTheWindowRunAtTheNextFrameAndSaves) {
  engine::render::VirtualDisplay display;
  std::string why;
  ASSERT_TRUE(display.Start(640, 360, &why)) << why;
  // The level's result is stored in the frame the signal comes.
  engine::PlayScript::RegisterCommand("test-finish-and-signal", 0, [](const engine::PlayScript::Line&) {
    engine::PlayerPrefs::SetFloat("WallCrashTest_best", 61.5f);
    std::raise(SIGTERM);
    return std::string();
  });
  crash_test::TempDir dir;
  const std::string script = dir.File("play.txt"), store = dir.File("prefs.sqlite");
  std::ofstream(script) << "at 0.5 test-finish-and-signal\nat 100 log never reached\n";
  Options o;
  std::string error;
  ASSERT_TRUE(ParseOptions({"--window", "--store", store, "--scene", "Demo", "--size", "640x360", "--fps", "30",
                            "--seconds", "200", "--script", script},
                           &o, &error))
      << error;
  std::ostringstream out, err;
  EXPECT_EQ(crashgame::Run(o, out, err), 128 + SIGTERM) << err.str();
  EXPECT_NE(err.str().find("ended by signal 15; the store is saved"), std::string::npos) << err.str();
  auto s = engine::KeyValueStore::OpenFile(store);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->GetFloat("WallCrashTest_best"), 61.5f);
}

}  // namespace
}  // namespace crashgame
