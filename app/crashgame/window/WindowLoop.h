#pragma once
// The runner's window: plays the loaded scene's frames in a desktop window, drawing each one, feeding
// the window's keyboard and mouse into the engine, and writing the screenshot asked for.
#include <iosfwd>
#include <string>

#include "app/crashgame/Runner.h"

namespace engine {
class PlayScript;
}

namespace crashgame::window {

enum class Outcome {
  Played,     // the run went to its end, or the window was closed
  Failed,     // played, but the screenshot could not be taken or written (told on err)
  NotOpened,  // no window could be opened (reason in *why); nothing was played
};

Outcome Play(const Options& options, engine::PlayScript& script, std::ostream& err, std::string* why);

}  // namespace crashgame::window
