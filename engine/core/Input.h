#pragma once
// Keys, named axes, pointer and touches. Fed by the runner's play script, by tests and by the window;
// edges (down, up) are taken at the start of each frame.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace engine {

enum class KeyCode {
  None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Space, Return, Escape, Tab, Backspace, LeftShift, RightShift, LeftControl, RightControl,
  UpArrow, DownArrow, LeftArrow, RightArrow, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  BackQuote, Mouse0, Mouse1, Mouse2, Count
};

// "space", "a", "up", "f1", "return", "escape", "leftshift" ... ; KeyCode::None when unknown.
KeyCode KeyCodeFromName(std::string_view name);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  static bool GetKey(KeyCode k);
  static bool GetKeyDown(KeyCode k);
  static bool GetKeyUp(KeyCode k);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static float GetAxis(std::string_view name);  // 0 for an axis nobody feeds
  static float GetAxisRaw(std::string_view name) { return GetAxis(name); }
  static Vector3 mousePosition();
  static int touchCount();
  static Touch GetTouch(int index);
  static bool anyKey();

  // Feeding side.
  static void SetKey(KeyCode k, bool held);
  static void SetAxis(std::string_view name, float value);
  static void SetMousePosition(const Vector3& p);
  static void SetMouseButton(int button, bool held);
  static void SetTouches(std::vector<Touch> touches);
  static void BeginFrame();  // called by the loop
  static void ResetForTests();
};

}  // namespace engine
