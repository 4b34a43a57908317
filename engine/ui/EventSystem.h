#pragma once
// Routes pointer input to canvas-UI objects. Raycasts hit the drawn graphics that take touches, top
// canvas first (by sorting order), the later-drawn graphic first within a canvas; canvas groups that do
// not block raycasts let touches through. The component reads the engine's mouse or first touch each
// frame; the static pointer calls let tests and play scripts drive the same routing directly.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class EventSystem : public Component {
 public:
  static EventSystem* current();
  int pixelDragThreshold = 10;
  bool sendNavigationEvents = true;

  // The selection lives with the routing, so it works with or without an EventSystem object.
  static GameObject* currentSelectedGameObject();
  static void SetSelectedGameObject(GameObject* g);
  bool IsPointerOverGameObject() const;

  // All hits at a screen point, topmost first.
  static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);

  // Direct pointer input (screen pixels). Each call routes at once.
  static void PointerDown(Vector2 screenPoint, int pointerId = -1);
  static void PointerMove(Vector2 screenPoint, int pointerId = -1);
  static void PointerUp(Vector2 screenPoint, int pointerId = -1);
  static void Scroll(Vector2 screenPoint, Vector2 delta);
  static bool IsPointerDown(int pointerId = -1);
  static void ResetPointers();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Update() override;
  std::string_view TypeName() const override { return "EventSystem"; }

 private:
  bool wasDown_ = false;
};

// Finds the first object from `g` upwards with a component implementing handler interface H.
template <class H>
GameObject* GetEventHandler(GameObject* g);

// Calls fn(handler) on every live, enabled component of `g` implementing H; false when none.
template <class H, class F>
bool ExecuteOn(GameObject* g, F&& fn);

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class H, class F>
bool ExecuteOn(GameObject* g, F&& fn) {
  if (!g || !g->IsAlive() || !g->activeInHierarchy()) return false;
  bool any = false;
  // Snapshot: a handler may add or remove components.
  std::vector<Component*> cs;
  for (auto& c : g->components()) cs.push_back(c.get());
  for (Component* c : cs) {
    if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<H*>(c)) {
      any = true;
      fn(*h);
    }
  }
  return any;
}

template <class H>
GameObject* GetEventHandler(GameObject* g) {
  for (Transform* t = g ? g->transform() : nullptr; t; t = t->parent()) {
    GameObject* o = t->gameObject();
    for (auto& c : o->components()) {
      if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return o;
    }
  }
  return nullptr;
}

}  // namespace engine
