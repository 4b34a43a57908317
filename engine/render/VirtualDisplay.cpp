/*
 * Runs an Xvfb child process and points DISPLAY at it until Stop. Start forks the server, waits on
 * a pipe for its display number and saves the old DISPLAY before replacing it. Stop ends the child
 * and restores the variable, and it also cleans up after a failed start.
 */
#include "engine/render/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/render/Window.h"

namespace engine::render {
namespace {

// Limits each wait on the pipe, not the start as a whole.
constexpr int kStartTimeoutMs = 10000;

}  // namespace

bool VirtualDisplay::Start(int width, int height, std::string* why) {
  Stop();
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    *why = std::string("pipe: ") + std::strerror(errno);
    return false;
  }
  std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  std::string fd = std::to_string(fds[1]);
  pid_t pid = fork();
  if (pid < 0) {
    *why = std::string("fork: ") + std::strerror(errno);
    close(fds[0]);
    close(fds[1]);
    return false;
  }
  if (pid == 0) {
    // The server tells its display number on the pipe once it accepts clients (-displayfd).
    fcntl(fds[1], F_SETFD, 0);
    int devnull = open("/dev/null", O_RDWR);
    if (devnull >= 0) {
      dup2(devnull, STDIN_FILENO);
      dup2(devnull, STDOUT_FILENO);
      dup2(devnull, STDERR_FILENO);
    }
    std::vector<const char*> args = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
                                     "-nolisten", "tcp", "-noreset", nullptr};
    execvp("Xvfb", const_cast<char* const*>(args.data()));
    // If exec fails, leaves without running the parent's exit handlers in the child.
    _exit(127);
  }
  // While the parent held its own write end, a dead child would not show as end of file on the
  // pipe.
  close(fds[1]);
  // Set before waiting, so that Stop can end the child if no number arrives.
  pid_ = pid;
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  while (true) {
    int r = poll(&p, 1, kStartTimeoutMs);
    if (r <= 0) break;
    char buf[32];
    ssize_t n = read(fds[0], buf, sizeof buf);
    if (n <= 0) break;
    number.append(buf, static_cast<size_t>(n));
    if (number.find('\n') != std::string::npos) break;
  }
  close(fds[0]);
  while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
  if (number.empty()) {
    *why = "Xvfb did not start (is it installed?)";
    Stop();
    return false;
  }
  name_ = ":" + number;
  if (const char* d = std::getenv("DISPLAY")) {
    previous_ = d;
    hadPrevious_ = true;
  }
  setenv("DISPLAY", name_.c_str(), 1);
  return true;
}

void VirtualDisplay::Stop() {
  if (pid_ <= 0) return;
  StopVideo();  // a client still connected when the server goes is ended by Xlib
  kill(pid_, SIGTERM);
  int status = 0;
  // Reaps the child so that it does not stay behind as a zombie.
  waitpid(pid_, &status, 0);
  pid_ = -1;
  // The name is still empty after a failed start, when DISPLAY was not yet changed and must be
  // left alone.
  if (!name_.empty()) {
    if (hadPrevious_) setenv("DISPLAY", previous_.c_str(), 1);
    else unsetenv("DISPLAY");
  }
  name_.clear();
  hadPrevious_ = false;
}

}  // namespace engine::render
