/*
 * Animates the decoration of a garage button with four coroutines and removes it once the car in
 * carName is open. Awake places the streaks and hooks the click, Start measures the widths, and
 * OnEnable starts the effects only after that. CheckCar runs from Awake, from a click and from
 * focus changes; the removed_ flag it sets ends the loops through Running() and blocks a later
 * start.
 */
#include "game/garage/crashgarage/FlareMover.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/profile/oddscripts/GameData.h"

namespace {
float WidthOf(const engine::Ref<engine::RectTransform>& r) { return r ? r->rect().width : 0.f; }
}  // namespace

void FlareMover::Awake() {
  // Scenes link the decoration after creating the component and then call this again.
  if (!_transform) return;
  if (CheckCar()) return;
  // Awake can run more than once, so the id check keeps the click from being hooked twice.
  if (btn && !clickListener_) clickListener_ = btn->onClick.AddListener(this, [this] { CheckCar(); });
  if (flareTransform) {
    flareTransform->SetPivot({1.f, 0.5f});
    flareTransform->SetAnchoredPosition({0, 0});
  }
  if (flareTransform2) flareTransform2->SetAnchoredPosition({0, 0});
  // Drawn behind the button's own face.
  if (_transform) _transform->transform()->SetAsFirstSibling();
}

void FlareMover::Start() {
  if (removed_) return;
  _currentRectWidth = engine::RectOf(gameObject())->rect().width;
  _flareWidth = WidthOf(flareTransform);
  if (flareTransform2 && flareTransform2->transform()->parent()) {
    _currentRectWidth2 = engine::RectOf(flareTransform2->transform()->parent()->gameObject())->rect().width;
  }
  _flareWidth2 = WidthOf(flareTransform2);
  measured_ = true;
  if (custom) custom->sprite = sprite;
  // OnEnable returns early until measured_ is set, so the first start of the effects comes from
  // here.
  OnEnable();
}

void FlareMover::OnEnable() {
  // The widths come with the first frame; the effects start from there.
  if (removed_ || !measured_) return;
  // Without this, enabling again would leave two coroutines moving the same streak.
  StopAll();
  // A streak travels the button's width plus its own, so 300 and 50 give a limit of 350.
  sweep1_ = StartCoroutine(Sweep(flareTransform, speed, _currentRectWidth + _flareWidth, awaitTime));
  sweep2_ = StartCoroutine(Sweep(flareTransform2, speed2, _currentRectWidth2 + _flareWidth2, awaitTime2));
  pulse_ = StartCoroutine(Pulse());
  swing_ = StartCoroutine(Swing());
}

void FlareMover::OnApplicationFocus(bool) { CheckCar(); }

void FlareMover::OnDestroy() {
  if (btn && clickListener_) btn->onClick.RemoveListener(clickListener_);
}

void FlareMover::StopAll() {
  for (auto* h : {&sweep1_, &sweep2_, &pulse_, &swing_}) {
    if (h->IsRunning()) StopCoroutine(*h);
  }
}

bool FlareMover::CheckCar() {
  if (removed_) return true;
  if (!GameData::IsCarOpened(carName)) return false;
  // Set before the teardown, so a repeated call returns true at once and destroys nothing twice.
  removed_ = true;
  if (back) back->color = {1, 1, 1, 1};
  if (flareTransform) flareTransform->gameObject()->SetActive(false);
  if (flareTransform2) flareTransform2->gameObject()->SetActive(false);
  StopAll();
  if (_transform) engine::Destroy(_transform.get());
  engine::Destroy(this);
  return true;
}

engine::Routine FlareMover::Sweep(engine::Ref<engine::RectTransform> streak, float stepSpeed, float limit, float wait) {
  if (!streak) co_return;
  streak->SetAnchoredPosition({0, 0});
  const float step = stepSpeed * engine::Time::deltaTime();
  while (Running() && streak) {
    engine::Vector2 p = streak->anchoredPosition();
    p.x += step;
    streak->SetAnchoredPosition(p);
    // Past the limit the streak jumps back to its start and rests there for the wait; until then
    // it moves one step a frame.
    if (p.x > limit) {
      streak->SetAnchoredPosition({0, 0});
      co_await engine::WaitForSeconds{wait};
    } else {
      co_await engine::NextFrame{};
    }
  }
}

engine::Routine FlareMover::Pulse() {
  float alpha = 1.f;
  bool falling = true;
  const float step = disolveSpeed * engine::Time::deltaTime();
  while (Running()) {
    alpha += falling ? -step : step;
    // Alpha is pinned at 0.5 and 1 when it turns, so an overshoot never carries into the next
    // half.
    if (alpha <= 0.5f) {
      alpha = 0.5f;
      falling = false;
    } else if (alpha >= 1.f) {
      alpha = 1.f;
      falling = true;
    }
    const float a = std::clamp(alpha, 0.f, 1.f);
    if (img) img->color = {a, a, a, a};
    co_await engine::NextFrame{};
  }
}

engine::Routine FlareMover::Swing() {
  engine::Transform* holder = flareTransform2 ? flareTransform2->transform()->parent() : nullptr;
  if (!holder) co_return;
  const float step = angle * engine::Time::deltaTime();
  // Starting at 10, the first forward swing takes 11 steps (10 to 20) and each later one 20, so
  // the holder moves between 11 steps to one side of its starting angle and 9 to the other.
  int counter = 10;
  bool forward = true;
  while (Running() && holder) {
    holder->Rotate(forward ? engine::Vector3{0, 0, -1} : engine::Vector3{0, 0, 1}, step);
    if (counter == 20 || counter == 0) forward = !forward;
    counter += forward ? 1 : -1;
    co_await engine::NextFrame{};
  }
}
