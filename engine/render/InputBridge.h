#pragma once
// Turns window events into engine input: keys into Input (arrows also into the "Horizontal" and
// "Vertical" axes), the mouse into Input's mouse and into the pointer routing of both UI layers where
// the scene has no EventSystem or UICamera of its own to read it, typing into the focused input field.
#include "engine/core/Input.h"

union SDL_Event;

namespace engine::render {

// The engine key for an SDL key code, KeyCode::None for keys the game does not know.
KeyCode KeyFromSdl(int sdlKey);

class InputBridge {
 public:
  void Handle(const SDL_Event& e, int windowHeight);

 private:
  void PointerAt(float x, float y, int windowHeight);
  void Axes();
  bool left_ = false, right_ = false, up_ = false, down_ = false;
};

}  // namespace engine::render
