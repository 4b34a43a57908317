/*
 * Turns test actions into EventSystem pointer calls at screen points, so a click is decided by
 * what the raycast hits, not by calling the target.
 */
#include "engine/ui/UiTest.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Gives the zero vector for null or an object without a RectTransform.
Vector2 UiTest::CenterOf(GameObject* g) {
  auto* r = g ? g->GetComponent<RectTransform>() : nullptr;
  return r ? r->worldRect().center() : Vector2{};
}

GameObject* UiTest::TopObjectAt(Vector2 p) {
  auto hits = EventSystem::RaycastAll(p);
  return hits.empty() ? nullptr : hits.front().gameObject;
}

bool UiTest::Click(std::string_view path) {
  GameObject* g = GameObject::Find(path);
  if (!g) {
    Debug::LogError("[UiTest] no active object at '" + std::string(path) + "'");
    return false;
  }
  return Click(g);
}

bool UiTest::Click(GameObject* target) {
  if (!target || !target->GetComponent<RectTransform>()) {
    Debug::LogError("[UiTest] cannot click an object without a RectTransform");
    return false;
  }
  Vector2 p = CenterOf(target);
  GameObject* top = TopObjectAt(p);
  // A hit on a descendant counts, such as the label inside a button.
  bool onTarget = top && (top == target || top->transform()->IsChildOf(target->transform()));
  if (!onTarget) {
    Debug::LogWarning("[UiTest] tap on '" + target->name() + "' landed on '" + (top ? top->name() : "nothing") + "'");
  }
  // Sent even after a miss, and after the check because handlers may change the hierarchy.
  Tap(p);
  return onTarget;
}

void UiTest::Tap(Vector2 p) {
  EventSystem::PointerDown(p);
  EventSystem::PointerUp(p);
}

void UiTest::Drag(Vector2 from, Vector2 to, int steps) {
  if (steps < 1) steps = 1;
  EventSystem::PointerDown(from);
  // From x 0 to 100 in 5 steps moves to 20, 40, 60, 80, 100.
  for (int i = 1; i <= steps; ++i) EventSystem::PointerMove(from + (to - from) * (static_cast<float>(i) / steps));
  EventSystem::PointerUp(to);
}

}  // namespace engine
