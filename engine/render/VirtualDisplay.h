#pragma once
// A private X server (Xvfb) for tests and benchmarks on machines without a screen: picks a free display
// number itself, points DISPLAY at it while it runs, and stops the server when it goes.
#include <string>
#include <sys/types.h>

namespace engine::render {

class VirtualDisplay {
 public:
  VirtualDisplay() = default;
  ~VirtualDisplay() { Stop(); }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // Starts `Xvfb` with a 24-bit screen of the given size; false with the reason in *why.
  bool Start(int width, int height, std::string* why);
  void Stop();
  bool running() const { return pid_ > 0; }
  const std::string& name() const { return name_; }  // ":N"

 private:
  pid_t pid_ = -1;
  std::string name_;
  std::string previous_;
  bool hadPrevious_ = false;
};

}  // namespace engine::render
