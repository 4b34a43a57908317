#pragma once
// The game runner: loads a scene and plays it headless, printing the log.
//
//   crashgame [--headless] [--scene NAME] [--seconds S] [--fps F] [--seed N] [--store FILE] [--script FILE]
//   crashgame --list-scenes
//
// Exit codes: 0 done, 1 the run failed (unknown scene, bad or failed script, store), 2 bad arguments.
#include <iosfwd>
#include <string>
#include <vector>

namespace crashgame {

struct Options {
  std::string scene;  // empty: the first scene
  float seconds = 10.f;
  float fps = 60.f;
  int seed = 0;
  bool seedSet = false;
  std::string store;  // empty: the default file under the user's data directory
  bool memoryStore = false;
  std::string script;
  bool listScenes = false;
  bool help = false;
};

// Parses argv; false with a message in *error on a bad argument.
bool ParseOptions(const std::vector<std::string>& args, Options* out, std::string* error);
int Run(const Options& options, std::ostream& out, std::ostream& err);
int RunMain(int argc, char** argv);

}  // namespace crashgame
