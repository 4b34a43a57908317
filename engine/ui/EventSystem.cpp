/*
 * Turns mouse and touch input into pointer events on UI objects. Update detects press and release
 * edges and calls PointerDown, PointerUp or PointerMove. All three go through Move, which
 * raycasts, updates hover and drives dragging. State per pointer id, the selection and the current
 * system are shared across instances and reset when the runtime epoch is renewed. Handlers may
 * destroy objects or change state, so targets are held as Refs and read again between calls.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/RuntimeEpoch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiHooks.h"

namespace engine {
namespace {

struct PointerState {
  PointerEventData data;
  Ref<GameObject> enter, press, rawPress, drag;
  bool down = false;
  // False until the first move, which therefore reports a zero delta instead of a jump from the
  // default position.
  bool seen = false;
};

struct RoutingState {
  std::map<int, PointerState> pointers;
  Ref<GameObject> selected;
  Ref<EventSystem> current;
};

RoutingState& R() {
  static RoutingState s;
  static RuntimeEpoch epoch;
  if (epoch.Renewed()) s = RoutingState{};
  return s;
}

// The canvas whose sorting order a graphic draws with: the nearest root or override-sorting canvas.
Canvas* SortingCanvas(const Graphic* g) {
  for (Canvas* c = g->canvas(); c;) {
    if (c->isRootCanvas() || c->overrideSorting) return c;
    Transform* p = c->transform()->parent();
    c = p ? p->gameObject()->GetComponentInParent<Canvas>(true) : nullptr;
  }
  return nullptr;
}

// Sibling indexes from the top down, so that comparing two paths gives drawing order: {1} is above
// {0, 5}, and a child {0, 2} is above its parent {0}.
std::vector<int> DrawPath(const Transform* t, const Transform* root) {
  std::vector<int> path;
  for (; t && t != root; t = t->parent()) path.push_back(t->GetSiblingIndex());
  std::reverse(path.begin(), path.end());
  return path;
}

struct Hit {
  Graphic* graphic;
  Canvas* canvas;
  std::vector<int> path;
};

// Copies the Refs into the plain pointers handlers see. It is repeated before later handler calls
// because an earlier handler may have destroyed one of the targets.
void SetPointers(PointerEventData& d, PointerState& s) {
  d.pointerEnter = s.enter.get();
  d.pointerPress = s.press.get();
  d.rawPointerPress = s.rawPress.get();
  d.pointerDrag = s.drag.get();
}

template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* g, F&& fn) {
  // The returned object is the one that handled the event, or null; PointerDown uses it as the
  // press target.
  GameObject* h = GetEventHandler<H>(g);
  if (h) ExecuteOn<H>(h, fn);
  return h;
}

std::vector<GameObject*> Chain(GameObject* g) {
  std::vector<GameObject*> out;
  for (Transform* t = g ? g->transform() : nullptr; t; t = t->parent()) out.push_back(t->gameObject());
  return out;
}

// Only the part of the hierarchy that changes is notified. Going from child B to child C of the
// same parent A exits B and enters C, while A hears nothing. A null target exits the entire old
// chain.
void UpdateHover(PointerState& s, GameObject* target) {
  GameObject* old = s.enter.get();
  if (old == target) return;
  auto oldChain = Chain(old), newChain = Chain(target);
  GameObject* common = nullptr;
  for (GameObject* n : newChain) {
    if (std::find(oldChain.begin(), oldChain.end(), n) != oldChain.end()) {
      common = n;
      break;
    }
  }
  PointerEventData& d = s.data;
  for (GameObject* o : oldChain) {
    if (o == common) break;
    ExecuteOn<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
  }
  s.enter = target;
  d.pointerEnter = target;
  for (GameObject* o : newChain) {
    if (o == common) break;
    ExecuteOn<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
  }
}

void Select(GameObject* target) {
  RoutingState& r = R();
  GameObject* selectable = GetEventHandler<ISelectHandler>(target);
  if (r.selected.get() == selectable) return;
  if (GameObject* old = r.selected.get()) {
    // Cleared before the call, so a handler that asks for the selection during OnDeselect does not
    // find itself.
    r.selected = nullptr;
    ExecuteOn<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
  }
  // Null when nothing under the target can be selected, so pressing on empty space drops the
  // selection.
  r.selected = selectable;
  if (selectable) ExecuteOn<ISelectHandler>(selectable, [](ISelectHandler& h) { h.OnSelect(); });
}

RaycastResult TopHit(Vector2 p) {
  auto all = EventSystem::RaycastAll(p);
  return all.empty() ? RaycastResult{} : all.front();
}

void Move(PointerState& s, Vector2 p) {
  PointerEventData& d = s.data;
  d.Reset();
  // Must be computed before the position is overwritten on the next line.
  d.delta = s.seen ? p - d.position : Vector2::zero;
  d.position = p;
  s.seen = true;
  d.pointerCurrentRaycast = TopHit(p);
  SetPointers(d, s);
  UpdateHover(s, d.pointerCurrentRaycast.gameObject);
  if (!s.down || !s.drag) return;
  int threshold = EventSystem::current() ? EventSystem::current()->pixelDragThreshold : 10;
  // Squared lengths avoid a root: with a threshold of 10, an offset of (6, 8) gives 36 + 64 = 100
  // and starts the drag.
  if (!d.dragging && (!d.useDragThreshold || (p - d.pressPosition).sqrMagnitude() >= float(threshold * threshold))) {
    SetPointers(d, s);
    ExecuteOn<IBeginDragHandler>(s.drag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    d.dragging = true;
    // A drag taken by another object cancels the press (and its click).
    if (s.press.get() && s.press.get() != s.drag.get()) {
      SetPointers(d, s);
      ExecuteOn<IPointerUpHandler>(s.press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
      // With the press also cleared below, PointerUp sends neither a second OnPointerUp nor a
      // click.
      d.eligibleForClick = false;
      s.press = nullptr;
      s.rawPress = nullptr;
    }
  }
  // The move that begins a drag also delivers its first OnDrag. The target is read again because
  // OnBeginDrag may have destroyed it.
  if (d.dragging && s.drag.get()) {
    SetPointers(d, s);
    ExecuteOn<IDragHandler>(s.drag.get(), [&](IDragHandler& h) { h.OnDrag(d); });
  }
}

}  // namespace

EventSystem* EventSystem::current() { return R().current.get(); }

void EventSystem::Awake() { detail::EnsureUiHooks(); }
void EventSystem::OnEnable() {
  // The first system enabled becomes current; later ones do not displace it.
  if (!R().current) R().current = this;
}
void EventSystem::OnDestroy() {
  if (R().current.get() == this) R().current = nullptr;
}

GameObject* EventSystem::currentSelectedGameObject() { return R().selected.get(); }

void EventSystem::SetSelectedGameObject(GameObject* g) {
  if (!g) {
    if (GameObject* old = R().selected.get()) {
      R().selected = nullptr;
      ExecuteOn<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    }
    return;
  }
  Select(g);
}

bool EventSystem::IsPointerOverGameObject() const {
  for (auto& [id, s] : R().pointers) {
    if (s.enter.get()) return true;
  }
  return false;
}

void EventSystem::Update() {
  // Only the current system polls input, so a second one in the scene does not deliver events
  // twice.
  if (R().current.get() != this) return;
  // The first touch, else the mouse.
  bool down;
  Vector2 p;
  int id;
  if (Input::touchCount() > 0) {
    Touch t = Input::GetTouch(0);
    down = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    p = t.position;
    id = t.fingerId;
  } else {
    down = Input::GetMouseButton(0);
    Vector3 m = Input::mousePosition();
    p = {m.x, m.y};
    id = -1;
  }
  if (down && !wasDown_) {
    PointerDown(p, id);
  } else if (!down && wasDown_) {
    // With no change of button state, a move is sent only if the position differs or the pointer
    // has not been seen, which spares a raycast on idle frames.
    PointerUp(p, id);
  } else if (R().pointers[id].data.position != p || !R().pointers[id].seen) {
    PointerMove(p, id);
  }
  wasDown_ = down;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 p) {
  // Brings layout up to date, so rectangles changed earlier in the frame are hit where they now
  // are.
  Canvas::ForceUpdateCanvases();
  std::vector<Hit> hits;
  for (Graphic* g : FindObjectsOfType<Graphic>()) {
    if (!g->raycastTarget || !g->IsDrawn()) continue;
    if (!CanvasGroup::BlocksRaycasts(g->gameObject())) continue;
    if (!g->Raycast(p)) continue;
    Canvas* c = SortingCanvas(g);
    if (!c) continue;
    // The walk stops at the canvas's parent, so the path begins with the canvas's own sibling
    // index.
    hits.push_back({g, c, DrawPath(g->transform(), c->transform()->parent())});
  }
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    int oa = a.canvas->sortingOrder(), ob = b.canvas->sortingOrder();
    if (oa != ob) return oa > ob;
    if (a.canvas != b.canvas) {
      // A nested canvas draws over its parent canvas; unrelated canvases of one order by creation.
      if (a.canvas->transform()->IsChildOf(b.canvas->transform())) return true;
      if (b.canvas->transform()->IsChildOf(a.canvas->transform())) return false;
      if (a.canvas->rootCanvas() != b.canvas->rootCanvas())
        return a.canvas->rootCanvas()->GetInstanceID() > b.canvas->rootCanvas()->GetInstanceID();
    }
    return a.path > b.path;  // later in drawing order is on top
  });
  std::vector<RaycastResult> out;
  for (auto& h : hits) out.push_back({h.graphic->gameObject(), p, h.canvas->sortingOrder()});
  return out;
}

void EventSystem::PointerDown(Vector2 p, int pointerId) {
  PointerState& s = R().pointers[pointerId];
  PointerEventData& d = s.data;
  d.pointerId = pointerId;
  // Hover and raycast are refreshed first. On a new press the down flag is still false here, so
  // this move cannot start a drag.
  Move(s, p);
  d.Reset();
  d.delta = Vector2::zero;
  d.pressPosition = p;
  d.eligibleForClick = true;
  d.dragging = false;
  d.useDragThreshold = true;
  d.pointerPressRaycast = d.pointerCurrentRaycast;
  GameObject* hit = d.pointerCurrentRaycast.gameObject;
  s.down = true;
  Select(hit);
  SetPointers(d, s);
  GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
  // When nothing handles the press itself, the nearest click handler becomes the press target, so
  // an object that handles only clicks can still be clicked.
  if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(hit);
  float now = Time::unscaledTime();
  if (pressed && pressed == s.press.get() && now - d.clickTime < 0.3f) {
    ++d.clickCount;
  } else {
    d.clickCount = 1;
  }
  d.clickTime = now;
  s.press = pressed;
  s.rawPress = hit;
  // Looked up separately from the press target, so a button inside a draggable panel takes the
  // press while the panel becomes the drag candidate.
  s.drag = GetEventHandler<IDragHandler>(hit);
  if (s.drag.get()) {
    SetPointers(d, s);
    ExecuteOn<IInitializePotentialDragHandler>(
        s.drag.get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
  }
}

void EventSystem::PointerMove(Vector2 p, int pointerId) {
  PointerState& s = R().pointers[pointerId];
  s.data.pointerId = pointerId;
  Move(s, p);
}

void EventSystem::PointerUp(Vector2 p, int pointerId) {
  PointerState& s = R().pointers[pointerId];
  PointerEventData& d = s.data;
  d.pointerId = pointerId;
  // If the pointer has not moved, the raycast of the last move is reused to decide the click.
  if (!s.seen || d.position != p) Move(s, p);
  // A release without a press only moves the pointer.
  if (!s.down) return;
  d.Reset();
  SetPointers(d, s);
  GameObject* press = s.press.get();
  if (press) ExecuteOn<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
  GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(d.pointerCurrentRaycast.gameObject);
  // The click needs the release to land on the same handler that took the press. Handlers run in
  // the order up, click, end of drag.
  if (press && press == clickHandler && d.eligibleForClick) {
    ExecuteOn<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  }
  if (d.dragging && s.drag.get()) {
    SetPointers(d, s);
    ExecuteOn<IEndDragHandler>(s.drag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
  }
  // Cleared after the handlers, so they still see the pointer as down.
  s.down = false;
  d.dragging = false;
  d.eligibleForClick = false;
  s.press = nullptr;
  s.rawPress = nullptr;
  s.drag = nullptr;
  // A lifted finger leaves whatever it was over.
  if (pointerId >= 0) UpdateHover(s, nullptr);
}

void EventSystem::Scroll(Vector2 p, Vector2 delta) {
  PointerState& s = R().pointers[-1];
  // Scrolling uses the mouse pointer's state, and the move makes the raycast match the given point
  // before the handler is looked up.
  Move(s, p);
  s.data.scrollDelta = delta;
  ExecuteHierarchy<IScrollHandler>(s.data.pointerCurrentRaycast.gameObject,
                                   [&](IScrollHandler& h) { h.OnScroll(s.data); });
  // Zeroed so that later events of this pointer do not carry an old scroll amount.
  s.data.scrollDelta = Vector2::zero;
}

bool EventSystem::IsPointerDown(int pointerId) {
  // Uses find because indexing would create an entry for an unknown pointer.
  auto it = R().pointers.find(pointerId);
  return it != R().pointers.end() && it->second.down;
}

// Forgets pointers without sending up, exit or end-of-drag events; the selection and the current
// system stay.
void EventSystem::ResetPointers() { R().pointers.clear(); }

}  // namespace engine
