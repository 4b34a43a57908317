#pragma once
// One headless run of the game runner with the given options, as a second start of the game would be.
#include <sstream>
#include <string>
#include <vector>

#include "app/crashgame/Runner.h"

namespace crashgame::test {

inline int RunHeadless(std::vector<std::string> args, std::string* err) {
  Options o;
  std::string error;
  args.insert(args.begin(), "--headless");
  if (!ParseOptions(args, &o, &error)) return 2;
  std::ostringstream out, errStream;
  int code = Run(o, out, errStream);
  *err = errStream.str();
  return code;
}

}  // namespace crashgame::test
