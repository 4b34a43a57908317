#pragma once
// Play scripts: timed lines that play a scene from the command line or a test.
//
//   # comment
//   at 1.5 click Canvas/StartPanel/Start
//   at 2 hold gas 1
//   at 2 key space
//   at 4 expect-text Canvas/End/Result result: 105/210km/h
//   at 5 until 30 expect-scene DerbyArena    # retried each frame, at most 30 s; later lines wait with it
//
// Times are seconds of real time since the run started. Modules register the commands they serve
// (the UI registers click, text and expect-text); the core serves key, hold, release, axis, load,
// timescale, seed, pref, pref-text, log, expect-log, expect-scene, expect-timescale, pause-app, resume-app and quit.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PlayScript {
 public:
  struct Line {
    int number = 0;
    double at = 0;
    std::string command;
    std::vector<std::string> args;  // words after the command
    std::string rest;               // everything after the command, as written
    double waitUpTo = 0;            // "until S": retried each frame until it succeeds, at most S seconds
  };
  // A command returns an empty string on success, or what went wrong.
  using Handler = std::function<std::string(const Line&)>;
  struct CommandInfo {
    Handler run;
    int minArgs = 0;
  };

  static void RegisterCommand(std::string name, int minArgs, Handler run);
  static bool HasCommand(std::string_view name);

  // Parses a whole script; on a bad line returns false with "line N: ..." in *error.
  bool Parse(std::string_view text, std::string* error);
  bool LoadFile(const std::string& path, std::string* error);

  // Runs every line due at `now`; failures are logged as errors and counted.
  void RunDue(double now);
  bool finished() const { return next_ >= lines_.size(); }
  size_t remaining() const { return lines_.size() - next_; }
  int failures() const { return failures_; }
  bool quitRequested() const { return quit_; }
  const std::vector<Line>& lines() const { return lines_; }

  // Called at the start of each frame by the runner: releases keys pressed for one frame.
  static void BeginFrame();

 private:
  std::vector<Line> lines_;
  size_t next_ = 0;
  int failures_ = 0;
  bool quit_ = false;
  double shift_ = 0;        // how long "until" lines have held the script back
  double waitingSince_ = -1;  // when the line at next_ began to wait; -1: not waiting
};

}  // namespace engine
