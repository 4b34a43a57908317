// What a run of the arena menu leaves planned (listed at the end of the run), and the menu's list of
// other apps read from a loopback server given on the command line.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/crashgame/Runner.h"
#include "tests/app/InProcessRun.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TempDir.h"

namespace crashgame {
namespace {

Result RunMenu(std::vector<std::string> args) {
  args.insert(args.begin(), {"--headless", "--memory-store", "--scene", "1_Select"});
  return RunInProcess(args);
}

TEST(RunnerNotify, TheMenuRunEndsByListingItsDailyReminder) {
  Result r = RunMenu({"--seconds", "1", "--quiet"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("notification 100000 in 1440 min: Crash Game | Your car is waiting for you!\n"), std::string::npos)
      << r.out;
}

TEST(RunnerNotify, TheMorePageShowsTheListFromTheGivenAddress) {
  crash_test::LoopbackHttpServer server;
  server.Serve("/ok", {"", 204});
  server.Serve("/apps.xml", {"<document><row><string>https://play.google.com/store/apps/details?id=com.other.one"
                             "</string><string></string></row></document>"});
  crash_test::TempDir dir;
  const std::string script = (dir.path() / "more.play").string();
  std::ofstream(script) << "at 0.5 click Canvas/NamePopup/Close\n"
                           "at 0.8 click Canvas/More\n"
                           "at 2.5 expect-log loadconfig no error\n"
                           "at 2.6 click Canvas/MorePage/Apps/AppEntry(Clone)\n";
  Result r = RunMenu({"--seconds", "3", "--promo-list", server.Url("/apps.xml"), "--net-probe", server.Url("/ok"),
                      "--script", script});
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_EQ(server.Hits("/apps.xml"), 1);
}

TEST(RunnerNotify, BadServiceAddressesAndCodesAreRefused) {
  for (std::vector<std::string> bad : std::vector<std::vector<std::string>>{
           {"--review", "Sometimes"}, {"--promo-list", "file:///etc/passwd"}, {"--net-probe", "127.0.0.1"}}) {
    Options o;
    std::string error;
    EXPECT_FALSE(ParseOptions(bad, &o, &error)) << bad[0];
    EXPECT_NE(error.find(bad[0]), std::string::npos) << error;
  }
  Options o;
  std::string error;
  EXPECT_TRUE(ParseOptions({"--review", "ErrorRequestingFlow,NoError"}, &o, &error)) << error;
}

}  // namespace
}  // namespace crashgame
