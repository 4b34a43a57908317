/*
 * Runs the widget package: touch dispatch, event calls, grid and scroll layout, and tweens.
 * UICamera turns mouse state into press, move and release, picks a widget by its screen rectangle
 * and notifies the components on its object; UIButton and UIInput then run their EventDelegate
 * lists. The pointer state and the current button and input live in one shared WidgetState. Tweens
 * advance in their own Update and write to the widget or transform through OnUpdate.
 */
#include <algorithm>
#include <any>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Methods.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/RuntimeEpoch.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"

namespace engine {
namespace {
// Shared by the static calls of UIButton, UIInput and UICamera; `last` is the latest pointer
// position and `pressAt` where the press began.
struct WidgetState {
  Ref<UIButton> currentButton;
  Ref<UIInput> currentInput;
  Ref<GameObject> hovered, pressed;
  Vector2 last, pressAt;
  bool down = false, dragging = false;
};
// Starts afresh when the runtime epoch is renewed, so a press or current button does not carry
// over from the previous runtime.
WidgetState& W() {
  static WidgetState s;
  static RuntimeEpoch epoch;
  if (epoch.Renewed()) s = WidgetState{};
  return s;
}

// Sends one notification to every live component of the object.
template <class F>
void Notify(GameObject* g, const char* name, const std::any& arg, F&& virtualCall) {
  if (!g || !g->IsAlive() || !g->activeInHierarchy()) return;
  // The loop runs over a copy of the list because a handler may add components. The enabled check
  // comes just before each call, as an earlier handler may have switched a later one off.
  std::vector<Component*> cs;
  for (auto& c : g->components()) cs.push_back(c.get());
  for (Component* c : cs) {
    if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
    // A WidgetTouchHandler gets the virtual call only; other components are called by method name,
    // and having no such method is not reported.
    if (auto* h = dynamic_cast<WidgetTouchHandler*>(c)) {
      virtualCall(*h);
    } else {
      Methods::Call(*c, name, arg);
    }
  }
}
}  // namespace

// ---- widgets -----------------------------------------------------------------------------------------

float UIWidget::finalAlpha() const {
  float a = alpha();
  // Ancestors without a widget are passed over. An alpha of 0.5 under a parent widget of 0.5 gives
  // 0.25.
  for (Transform* t = transform()->parent(); t; t = t->parent()) {
    if (auto* w = t->gameObject()->GetComponent<UIWidget>()) a *= w->alpha();
  }
  return a;
}

Rect UIWidget::screenRect() const {
  Vector3 p = transform()->position();
  Vector3 s = transform()->lossyScale();
  // A width of 100 at scale 2 centred on x 300 covers 200 to 400.
  float w = width * s.x, h = height * s.y;
  return {p.x - w / 2, p.y - h / 2, w, h};
}

void EventDelegate::Execute(const std::vector<EventDelegate>& list) {
  // Iterates a copy, so a callback may change the original list. A callback takes precedence over
  // the target, and an entry with neither does nothing.
  auto copy = list;
  for (auto& d : copy) {
    if (d.callback) {
      d.callback();
    } else if (Component* c = d.target.get()) {
      if (!Methods::Call(*c, d.method)) Debug::LogError("[EventDelegate] no method '" + d.method + "' on " + c->name());
    }
  }
}

UIButton* UIButton::current() { return W().currentButton.get(); }

void UIButton::OnClick() {
  if (!isEnabled_ || !isActiveAndEnabled()) return;
  // Kept and restored so that a click raised inside another button's handler leaves `current`
  // right for the outer one.
  Ref<UIButton> previous = W().currentButton;
  W().currentButton = this;
  EventDelegate::Execute(onClick);
  W().currentButton = previous;
}

UIInput* UIInput::current() { return W().currentInput.get(); }

void UIInput::SetValue(const std::string& v) {
  std::string t;
  size_t n = 0;
  // The limit counts the pieces of Utf8Split rather than bytes, so a multi-byte character is not
  // cut. Comparison follows the cut: text that differs only beyond the limit raises no onChange.
  for (auto& cp : Utf8Split(v)) {
    if (characterLimit > 0 && static_cast<int>(n) >= characterLimit) break;
    t += cp;
    ++n;
  }
  if (t == value_) return;
  // Stored before the handlers run, so they read the new value, and setting the same value again
  // from one of them stops at the comparison above.
  value_ = t;
  if (label) label->SetText(value_);
  Ref<UIInput> previous = W().currentInput;
  W().currentInput = this;
  EventDelegate::Execute(onChange);
  W().currentInput = previous;
}

void UIInput::Submit() {
  Ref<UIInput> previous = W().currentInput;
  W().currentInput = this;
  EventDelegate::Execute(onSubmit);
  W().currentInput = previous;
  // Cleared last, so the submit handlers still see the selection as it was.
  selected_ = false;
}

// ---- layout ------------------------------------------------------------------------------------------

void UIGrid::Reposition() {
  int i = 0;
  for (Transform* c : transform()->children()) {
    // A skipped child does not advance i, so it leaves no gap.
    if (hideInactive && !c->gameObject()->activeSelf()) continue;
    int line = maxPerLine > 0 ? i / maxPerLine : 0;
    int pos = maxPerLine > 0 ? i % maxPerLine : i;
    Vector3 lp = c->localPosition();
    if (arrangement == Arrangement::Horizontal) {
      c->SetLocalPosition({pos * cellWidth, -line * cellHeight, lp.z});
    } else {
      c->SetLocalPosition({line * cellWidth, -pos * cellHeight, lp.z});
    }
    ++i;
  }
}

void UIScrollView::SetDragAmount(float x, float y) {
  Vector2 next{std::clamp(x, 0.f, 1.f), std::clamp(y, 0.f, 1.f)};
  // The locked axis keeps its present amount whatever was passed.
  if (movement == Movement::Horizontal) next.y = amount_.y;
  if (movement == Movement::Vertical) next.x = amount_.x;
  Vector2 range{std::max(0.f, contentSize.x - viewSize.x), std::max(0.f, contentSize.y - viewSize.y)};
  // Children move by the change in amount, which keeps their own layout offsets. Content 1000 wide
  // in a view of 400 has range 600, so going from 0 to 0.5 shifts them by -300 in x. A range of 0
  // moves nothing.
  Vector3 d{-(next.x - amount_.x) * range.x, (next.y - amount_.y) * range.y, 0};
  amount_ = next;
  for (Transform* c : transform()->children()) c->SetLocalPosition(c->localPosition() + d);
}

void UIScrollView::MoveRelative(Vector3 delta) {
  Vector2 range{std::max(0.f, contentSize.x - viewSize.x), std::max(0.f, contentSize.y - viewSize.y)};
  // Inverts the formula in SetDragAmount: with range 600, a delta of -60 in x adds 0.1. The range
  // test avoids dividing by zero when the content fits.
  SetDragAmount(range.x > 0 ? amount_.x - delta.x / range.x : amount_.x,
                range.y > 0 ? amount_.y + delta.y / range.y : amount_.y);
}

// ---- tweens ------------------------------------------------------------------------------------------

void UITweener::Play(bool forward) {
  direction_ = forward ? 1.f : -1.f;
  // Turning round a run already under way does not wait for the delay again.
  if (!started_) {
    started_ = true;
    delayLeft_ = delay;
  }
  SetEnabled(true);
}

void UITweener::ResetToBeginning() {
  // Makes the next Play or Update load the delay anew.
  started_ = false;
  factor_ = direction_ < 0 ? 1.f : 0.f;
  Sample(factor_, false);
}

void UITweener::Sample(float f, bool) {
  float t = std::clamp(f, 0.f, 1.f);
  if (style == Style::PingPong && f > 1) t = 2 - f;
  float e = t;
  constexpr float kPi = 3.14159265f;
  // The curves keep 0 and 1 in place. At t 0.5, EaseIn gives about 0.29, EaseOut 0.71 and
  // EaseInOut 0.5.
  switch (method) {
    case Method::Linear: break;
    case Method::EaseIn: e = 1 - std::sin(0.5f * kPi * (1 - t)); break;
    case Method::EaseOut: e = std::sin(0.5f * kPi * t); break;
    case Method::EaseInOut: e = t - std::sin(t * 2 * kPi) / (2 * kPi); break;
  }
  OnUpdate(e);
}

void UITweener::Update() {
  float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
  if (!started_) {
    started_ = true;
    delayLeft_ = delay;
  }
  if (delayLeft_ > 0) {
    delayLeft_ -= dt;
    if (delayLeft_ > 0) return;
    // Time beyond the delay goes to the tween: 0.01 left and a frame of 0.03 leaves 0.02.
    dt = -delayLeft_;
    delayLeft_ = 0;
  }
  // A duration of zero takes a huge step instead of dividing by it.
  float step = duration > 0 ? dt / duration : 1e9f;
  factor_ += step * direction_;
  if (style == Style::Loop) {
    // Wraps and keeps the overshoot: 1.25 becomes 0.25, and -0.25 becomes 0.75.
    if (factor_ > 1) factor_ -= std::floor(factor_);
    if (factor_ < 0) factor_ += std::ceil(-factor_);
  } else if (style == Style::PingPong) {
    if (factor_ > 1) {
      // Reflects at the end: 1.2 becomes 0.8, now running backwards.
      factor_ = 1 - (factor_ - std::floor(factor_));
      direction_ = -direction_;
    } else if (factor_ < 0) {
      factor_ = -factor_ - std::floor(-factor_);
      direction_ = -direction_;
    }
  }
  bool finished = style == Style::Once && (factor_ >= 1 || factor_ <= 0);
  if (finished) factor_ = std::clamp(factor_, 0.f, 1.f);
  Sample(factor_, finished);
  if (finished) {
    // State is settled before the callbacks, so an onFinished handler can call Play and have the
    // component stay enabled, with its delay applied again.
    started_ = false;
    SetEnabled(false);
    EventDelegate::Execute(onFinished);
  }
}

float TweenAlpha::value() const {
  auto* w = GetComponent<UIWidget>();
  return w ? w->alpha() : 1.f;
}
void TweenAlpha::OnUpdate(float e) {
  if (auto* w = GetComponent<UIWidget>()) w->SetAlpha(from + (to - from) * e);
}
void TweenPosition::OnUpdate(float e) {
  Vector3 p = from + (to - from) * e;
  worldSpace ? transform()->SetPosition(p) : transform()->SetLocalPosition(p);
}
void TweenScale::OnUpdate(float e) { transform()->SetLocalScale(from + (to - from) * e); }

// ---- touches -----------------------------------------------------------------------------------------

GameObject* UICamera::hoveredObject() { return W().hovered.get(); }

GameObject* UICamera::RaycastWidget(Vector2 p) {
  UIWidget* best = nullptr;
  for (UIWidget* w : FindObjectsOfType<UIWidget>()) {
    if (!w->takesTouches || !w->enabled() || !w->screenRect().Contains(p)) continue;
    // At equal depth the later widget in the search order wins.
    if (!best || w->depth >= best->depth) best = w;
  }
  return best ? best->gameObject() : nullptr;
}

void UICamera::Press(Vector2 p) {
  WidgetState& s = W();
  GameObject* g = RaycastWidget(p);
  // State is complete before OnPress goes out, so handlers can read hoveredObject.
  s.hovered = g;
  s.pressed = g;
  s.down = true;
  s.dragging = false;
  s.last = s.pressAt = p;
  Notify(g, "OnPress", std::any(true), [](WidgetTouchHandler& h) { h.OnPress(true); });
}

void UICamera::Move(Vector2 p) {
  WidgetState& s = W();
  Vector2 delta = p - s.last;
  s.last = p;
  if (!s.down) {
    s.hovered = RaycastWidget(p);
    return;
  }
  // While held, moves go to the pressed object even once the pointer has left it, and the hovered
  // object stays as it was.
  GameObject* g = s.pressed.get();
  if (!g) return;
  UICamera* cam = FindObjectOfType<UICamera>();
  // Measured from the press point, so slow movement adds up: with threshold 10 and moves of 4 in
  // one direction, the third starts the drag, and its OnDrag carries only 4.
  if (!s.dragging && (p - s.pressAt).magnitude() >= (cam ? cam->dragThreshold : 10.f)) {
    s.dragging = true;
    Notify(g, "OnDragStart", {}, [](WidgetTouchHandler& h) { h.OnDragStart(); });
  }
  if (s.dragging) Notify(g, "OnDrag", std::any(delta), [delta](WidgetTouchHandler& h) { h.OnDrag(delta); });
}

void UICamera::Release(Vector2 p) {
  WidgetState& s = W();
  // Catches up with an unreported movement first, which may still turn the tap into a drag.
  if (s.last != p) Move(p);
  GameObject* g = s.pressed.get();
  // Copied and cleared before notifying, so a press begun by a handler is not wiped out
  // afterwards.
  bool dragged = s.dragging;
  s.down = false;
  s.dragging = false;
  s.pressed = nullptr;
  if (!g) return;
  if (dragged) Notify(g, "OnDragEnd", {}, [](WidgetTouchHandler& h) { h.OnDragEnd(); });
  Notify(g, "OnPress", std::any(false), [](WidgetTouchHandler& h) { h.OnPress(false); });
  // A click needs no drag and the same object still under the pointer; the raycast runs after
  // OnPress(false), so what that handler changes counts.
  if (!dragged && RaycastWidget(p) == g) Notify(g, "OnClick", {}, [](WidgetTouchHandler& h) { h.OnClick(); });
}

void UICamera::Tap(Vector2 p) {
  Press(p);
  Release(p);
}

void UICamera::Update() {
  bool down = Input::GetMouseButton(0);
  Vector3 m = Input::mousePosition();
  Vector2 p{m.x, m.y};
  // One call per frame suffices: Press records the position and Release does its own move.
  if (down && !wasDown_) Press(p);
  else if (!down && wasDown_) Release(p);
  else if (p != W().last) Move(p);
  wasDown_ = down;
}

}  // namespace engine
