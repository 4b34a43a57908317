#pragma once
// A program of ours started as a player's terminal would, its output (and, on request, its errors)
// read line by line through a pipe.
#include <string>
#include <vector>

#include <unistd.h>

namespace crashgame::test {

struct GameProcess {
  pid_t pid = -1;
  int out = -1;
  std::string seen;  // everything read so far

  GameProcess(const char* exe, std::vector<std::string> args, bool withErrors = false) {
    args.insert(args.begin(), exe);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int fds[2];
    if (pipe(fds) != 0) return;
    pid = fork();
    if (pid == 0) {
      dup2(fds[1], STDOUT_FILENO);
      if (withErrors) dup2(fds[1], STDERR_FILENO);
      close(fds[0]);
      close(fds[1]);
      execv(exe, argv.data());
      _exit(127);
    }
    close(fds[1]);
    out = fds[0];
  }
  explicit GameProcess(std::vector<std::string> args) : GameProcess(CRASHGAME_EXE, std::move(args)) {}
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;
  ~GameProcess() {
    if (out >= 0) close(out);
  }
  // Reads the output until it holds `text`; false at its end.
  bool WaitFor(const std::string& text) {
    char buf[256];
    for (ssize_t n; seen.find(text) == std::string::npos && (n = read(out, buf, sizeof buf)) > 0;) {
      seen.append(buf, static_cast<size_t>(n));
    }
    return seen.find(text) != std::string::npos;
  }
  // Reads to the end, so a game still writing its log never blocks on a full pipe.
  void Drain() {
    char buf[4096];
    for (ssize_t n; (n = read(out, buf, sizeof buf)) > 0;) seen.append(buf, static_cast<size_t>(n));
  }
};

}  // namespace crashgame::test
