#pragma once
// Runs the game in the test's own process, as `crashgame ARGS` would from a shell, keeping what it prints.
#include <sstream>
#include <string>
#include <vector>

#include "app/crashgame/Runner.h"

namespace crashgame {

struct Result {
  int code;
  std::string out, err;
};

// Exit code 2 with the parser's complaint in `err` when the options do not parse.
inline Result RunInProcess(const std::vector<std::string>& args) {
  Options o;
  std::string error;
  if (!ParseOptions(args, &o, &error)) return {2, "", error};
  std::ostringstream out, err;
  int code = Run(o, out, err);
  return {code, out.str(), err.str()};
}

}  // namespace crashgame
