/*
 * Dispatches each SDL event to the engine's polled Input state and, where it applies, to the
 * focused text field or the two UI layers. Keys go through KeyFromSdl before they set key state,
 * edit a field or move the arrow axes; mouse events are flipped to a bottom-left origin first. The
 * object remembers which arrows are held and whether mouse axes were fed, so BeginFrame has to run
 * before a frame's events: run after them, it would wipe the movement they had just added.
 */
#include "engine/render/InputBridge.h"

#include <SDL.h>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UICamera.h"

namespace engine::render {
namespace {

// A scene's own EventSystem or UICamera reads Input's mouse each frame; without one the window routes.
bool RoutesCanvas() { return EventSystem::current() == nullptr; }
bool RoutesWidgets() { return FindObjectOfType<UICamera>() == nullptr; }

// Looked up afresh for each event, so focus changes take effect at once. A read-only field counts
// as no field and gets neither text, Backspace nor Return.
InputField* FocusedField() {
  GameObject* g = EventSystem::currentSelectedGameObject();
  auto* f = g ? g->GetComponent<InputField>() : nullptr;
  return f && f->isFocused() && !f->readOnly ? f : nullptr;
}

// SDL numbers the middle button 2 and the right one 3, so its values can't be passed on as they
// are; -1 makes Handle drop the event.
int MouseButton(Uint8 sdl) {
  switch (sdl) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

}  // namespace

// The three ranges are mapped by offset, which needs KeyCode to keep its letters, digits and F1 to
// F12 consecutive and in the same order as SDL.
KeyCode KeyFromSdl(int k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_BACKQUOTE: return KeyCode::BackQuote;
    default: return KeyCode::None;
  }
}

// Opposite arrows cancel: with both held the axis is 0, and letting go of left then gives 1 rather
// than 0.
void InputBridge::Axes() {
  Input::SetAxis("Horizontal", (right_ ? 1.f : 0.f) - (left_ ? 1.f : 0.f));
  Input::SetAxis("Vertical", (up_ ? 1.f : 0.f) - (down_ ? 1.f : 0.f));
}

// As the phone engine scales them: a tenth of a unit per pixel moved, a tenth per wheel step.
constexpr float kMouseAxisPerPixel = 0.1f;

// Adds instead of setting because one frame can bring several motion events: moves of 3 and 5
// pixels leave the axis at 0.8.
void InputBridge::AddToAxis(const char* axis, float delta) {
  Input::SetAxis(axis, Input::GetAxis(axis) + delta);
  mouseAxesFed_ = true;
}

void InputBridge::BeginFrame() {
  if (!mouseAxesFed_) return;  // a play script's held mouse axis is left alone
  for (const char* axis : {"Mouse X", "Mouse Y", "Mouse ScrollWheel"}) Input::SetAxis(axis, 0.f);
  mouseAxesFed_ = false;
}

// SDL measures y down from the top and Input up from the bottom, so in a window 600 high y = 100
// becomes 500.
void InputBridge::PointerAt(float x, float y, int h) {
  Input::SetMousePosition(Vector3(x, static_cast<float>(h) - y, 0));
}

void InputBridge::Handle(const SDL_Event& e, int h) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      bool down = e.type == SDL_KEYDOWN;
      // A held key is already down in Input, so its repeats change no state; Backspace alone
      // passes through, to keep deleting.
      if (down && e.key.repeat) {
        if (e.key.keysym.sym == SDLK_BACKSPACE) {
          if (InputField* f = FocusedField()) f->Backspace();
        }
        return;
      }
      KeyCode k = KeyFromSdl(e.key.keysym.sym);
      if (k == KeyCode::None) return;
      // Key state is set even while a field has focus. Characters reach the field through
      // SDL_TEXTINPUT, so only the editing keys are handled here.
      Input::SetKey(k, down);
      if (down) {
        if (InputField* f = FocusedField()) {
          if (k == KeyCode::Backspace) f->Backspace();
          if (k == KeyCode::Return) f->Submit();
        }
      }
      // Axes change only with the arrows, so a play script's held axis is left alone otherwise.
      bool* arrow = k == KeyCode::LeftArrow    ? &left_
                    : k == KeyCode::RightArrow ? &right_
                    : k == KeyCode::UpArrow    ? &up_
                    : k == KeyCode::DownArrow  ? &down_
                                               : nullptr;
      if (arrow) {
        *arrow = down;
        Axes();
      }
      return;
    }
    case SDL_TEXTINPUT:
      if (InputField* f = FocusedField()) f->Type(e.text.text);
      return;
    case SDL_MOUSEMOTION: {
      PointerAt(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), h);
      AddToAxis("Mouse X", static_cast<float>(e.motion.xrel) * kMouseAxisPerPixel);
      // Negated because SDL's yrel grows downwards, so moving the mouse up gives a positive value.
      AddToAxis("Mouse Y", -static_cast<float>(e.motion.yrel) * kMouseAxisPerPixel);
      Vector2 p{static_cast<float>(e.motion.x), static_cast<float>(h - e.motion.y)};
      if (RoutesCanvas()) EventSystem::PointerMove(p);
      if (RoutesWidgets()) UICamera::Move(p);
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int b = MouseButton(e.button.button);
      if (b < 0) return;
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      PointerAt(static_cast<float>(e.button.x), static_cast<float>(e.button.y), h);
      Input::SetMouseButton(b, down);
      // Only the left button goes on to the UI layers; the others stop at Input's button state.
      if (b != 0) return;
      Vector2 p{static_cast<float>(e.button.x), static_cast<float>(h - e.button.y)};
      if (RoutesCanvas()) down ? EventSystem::PointerDown(p) : EventSystem::PointerUp(p);
      if (RoutesWidgets()) down ? UICamera::Press(p) : UICamera::Release(p);
      return;
    }
    case SDL_MOUSEWHEEL: {
      int mx = 0, my = 0;
      // The position is asked for separately, since the code takes only the scroll amounts from
      // the wheel event.
      SDL_GetMouseState(&mx, &my);
      AddToAxis("Mouse ScrollWheel", static_cast<float>(e.wheel.y) * kMouseAxisPerPixel);
      if (RoutesCanvas()) {
        EventSystem::Scroll({static_cast<float>(mx), static_cast<float>(h - my)},
                            {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
      }
      return;
    }
    default: return;
  }
}

}  // namespace engine::render
