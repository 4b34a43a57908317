#pragma once
// The game runner: loads a scene and plays it, printing the log: in a window when a display is
// available (unless --headless), else headless.
//
//   crashgame [--headless | --window] [--scene NAME | --crash-tests] [--seconds S] [--fps F] [--seed N] [--store FILE]
//             [--script FILE | --play] [--quiet | --log-level LEVEL] [--size WxH] [--screenshot FILE [--at S]] [--rooms HOST:PORT]
//   crashgame --list-scenes
//
// Headless, frames are 1/F seconds each and the run lasts S seconds (10 by default); a run ending on an
// end panel or result popup prints a summary of it. In the window the
// loop follows the wall clock and runs until the window is closed, or for S seconds when given; --fps
// makes every frame 1/F seconds there too, so a window run plays like a headless one.
//
// Exit codes: 0 done, 1 the run failed (unknown scene, bad or failed script, store), 2 bad arguments,
// 128 + N ended early by signal N (SIGINT, SIGTERM or SIGHUP), the store saved as at a normal end.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/crashgame/ServiceOptions.h"
#include "app/crashgame/report/LogOutput.h"

namespace crashgame {

struct Options {
  enum class Display { Auto, Headless, Window };
  Display display = Display::Auto;  // Auto: a window when a display is available
  std::string scene;  // empty: build scene 0, the arena front end's boot
  bool crashTests = false;  // with no scene: the crash-test front end's boot instead
  float seconds = 10.f;
  bool secondsSet = false;
  float fps = 60.f;
  bool fpsSet = false;
  int seed = 0;
  bool seedSet = false;
  std::string store;  // empty: the default file under the user's data directory
  bool memoryStore = false;
  std::string script;
  int width = 1280, height = 720;  // of the window
  std::string screenshot;          // PNG written from the window
  float screenshotAt = -1.f;       // seconds since the start; below 0: at the end of the run
  std::string roomsHost;  // the room server; empty: one in this process on loopback
  uint16_t roomsPort = 0;
  ServiceOptions services;  // scripts the advert and analytics stand-ins (ServiceOptions.h)
  LogLevel logLevel = LogLevel::Log;  // --quiet: None
  bool playShipped = false;           // --play: the scene's shipped play script, where it has one
  bool realtime = false;              // --realtime: headless frames no faster than the wall clock
  bool listScenes = false;
  bool help = false;
};

// Parses argv; false with a message in *error on a bad argument.
bool ParseOptions(const std::vector<std::string>& args, Options* out, std::string* error);
int Run(const Options& options, std::ostream& out, std::ostream& err);
int RunMain(int argc, char** argv);

}  // namespace crashgame
