#pragma once
// What a run ended on, in a few lines for a person reading a headless run: on a crash test's end panel,
// the scene, impact speed (or the test's own result), rating, stars and best, then every text the panel
// shows; on a result popup, the texts it shows. Empty when the run ended on neither.
#include <string>

namespace crashgame {

std::string RunSummary();

}  // namespace crashgame
