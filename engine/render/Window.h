#pragma once
// The desktop window: an SDL2 window with an OpenGL 2.1 context (Mesa's software rasteriser is enough),
// Dear ImGui for the 2D layers, and the bridge from the window's keyboard and mouse into the engine.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Png.h"
#include "engine/render/UiRenderer.h"

namespace engine::render {

// True when DISPLAY names an X server and SDL's video starts on it; otherwise false with the reason.
bool DisplayAvailable(std::string* why);
// Shuts SDL's video down (it otherwise stays up for the process): before its X server goes away.
void StopVideo();

class Window {
 public:
  Window();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Opens the window and sets the engine's screen to its size. False with the reason in *why.
  bool Open(const std::string& title, int width, int height, bool vsync, std::string* why);
  void Close();
  bool isOpen() const;
  int width() const;
  int height() const;

  // Feeds the events since the last call into the engine: keys into Input, the mouse into Input and
  // the pointer routing of both UI layers (as a finger would), typing into the focused input field.
  // False once the window has been asked to close.
  bool PumpEvents();
  // Draws the world from the cameras, then the touch widgets and canvases.
  void Draw();
  // The same with the 2D shapes given (as CollectUi collected them, or a part of them).
  void Draw(const std::vector<UiShape>& shapes);
  // The frame just drawn, before Present.
  Pixels ReadPixels() const;
  void Present();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::render
