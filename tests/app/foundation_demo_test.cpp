// The menu demonstration scene played through the runner with a script, as a person would.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/crashgame/Runner.h"
#include "tests/support/TempDir.h"

namespace crashgame {
namespace {

// Each call has a store in memory and a directory of its own, which lasts until the run is over.
// The exit code is returned unchecked because one of the tests expects a failing run.
int Play(const std::string& script, std::string* out) {
  crash_test::TempDir dir;
  std::string path = (dir.path() / "play.txt").string();
  std::ofstream(path) << script;
  Options o;
  std::string error;
  EXPECT_TRUE(ParseOptions({"--headless", "--memory-store", "--scene", "FoundationDemo", "--seconds", "5", "--script", path}, &o,
                           &error));
  std::ostringstream os, es;
  int code = Run(o, os, es);
  *out = os.str() + es.str();
  return code;
}

TEST(FoundationDemo, WindowsAndScreensFollowTheButtons) {
  std::string out;
  int code = Play(
      "at 0.5 click Canvas/MainScreen/OpenShop\n"
      "at 1.5 expect-text WindowManager/ShopWindow/Title Shop\n"
      "at 1.6 click WindowManager/ShopWindow/Close\n"
      "at 2.5 click Canvas/MainScreen/OpenSettings\n"
      "at 3.5 expect-text Canvas/SettingsScreen/Title Settings\n"
      "at 3.6 click Canvas/SettingsScreen/Back\n"
      "at 4.5 expect-text Canvas/MainScreen/Title Main menu\n",
      &out);
  EXPECT_EQ(code, 0) << out;
}

// The shop window opened at 0.5 is still up at 1.5 and takes the click meant for the menu button.
// A click that lands elsewhere makes the run exit with 1, and the log names what it hit, which
// tells this failure from others.
TEST(FoundationDemo, AnOpenWindowCoversTheMenu) {
  std::string out;
  int code = Play(
      "at 0.5 click Canvas/MainScreen/OpenShop\n"
      "at 1.5 click Canvas/MainScreen/OpenGarage\n",
      &out);
  EXPECT_EQ(code, 1);
  EXPECT_NE(out.find("landed on 'ShopWindow'"), std::string::npos) << out;
}

}  // namespace
}  // namespace crashgame
