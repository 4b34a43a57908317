#pragma once
// Turns window events into engine input: keys into Input (arrows also into the "Horizontal" and
// "Vertical" axes), the mouse into Input's mouse and into the pointer routing of both UI layers where
// the scene has no EventSystem or UICamera of its own to read it, typing into the focused input field.
// Mouse movement and the wheel feed the "Mouse X", "Mouse Y" and "Mouse ScrollWheel" axes for one frame.
#include "engine/core/Input.h"

union SDL_Event;

namespace engine::render {

// The engine key for an SDL key code, KeyCode::None for keys the game does not know.
KeyCode KeyFromSdl(int sdlKey);

class InputBridge {
 public:
  void Handle(const SDL_Event& e, int windowHeight);
  // Before a frame's events: the mouse axes of the last frame go back to 0.
  void BeginFrame();

 private:
  void PointerAt(float x, float y, int windowHeight);
  void Axes();
  void AddToAxis(const char* axis, float delta);
  bool left_ = false, right_ = false, up_ = false, down_ = false;
  bool mouseAxesFed_ = false;
};

}  // namespace engine::render
