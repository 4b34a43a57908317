#pragma once
// Drives the canvas UI like a finger, for tests and play scripts: taps at the centre of an object found
// by path, so whatever lies on top there (a blocking panel, a faded group) behaves as for a player.
#include <string_view>

#include "engine/core/math/Vector2.h"

namespace engine {

class GameObject;

class UiTest {
 public:
  // Taps the centre of the active object at `path` ("Canvas/StartPanel/Start"). True when the tap
  // landed on that object or inside it; a miss is logged with what was hit instead.
  static bool Click(std::string_view path);
  static bool Click(GameObject* target);
  static void Tap(Vector2 screenPoint);
  // Presses at `from`, moves in `steps` equal steps to `to`, releases.
  static void Drag(Vector2 from, Vector2 to, int steps = 5);
  static Vector2 CenterOf(GameObject* g);
  static GameObject* TopObjectAt(Vector2 screenPoint);
};

}  // namespace engine
