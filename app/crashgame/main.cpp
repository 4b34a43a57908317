#include "app/crashgame/Runner.h"
#include "engine/core/Loop.h"

int main(int argc, char** argv) {
  int code = crashgame::RunMain(argc, argv);
  // Tear the scenes down in order while the engine still stands, not from static destructors at exit.
  engine::Loop::Reset();
  return code;
}
