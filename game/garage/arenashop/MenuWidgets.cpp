/*
 * Drives panel behaviour from the enable and disable calls: asking for a banner, replaying tweens
 * and covering the menu. Covers are counted, so with two pages open, closing one leaves the menu
 * hidden.
 */
#include "game/garage/arenashop/MenuWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/media/Screen.h"
#include "game/services/AdsLocker.h"

void InterOnEnable::OnEnable() {
  if (AdsLocker* locker = AdsLocker::Instance.get()) locker->ShowIntBanner();
}

void IOS_Fix_Up::Awake() {
  const int h = engine::Screen::height();
  // Lifts on wide ratios: 2340 by 1080 is about 2.17 and moves, 1920 by 1080 is about 1.78 and
  // does not.
  if (h > 0 && static_cast<float>(engine::Screen::width()) / static_cast<float>(h) > 1.9f) {
    transform()->SetLocalPosition(transform()->localPosition() + engine::Vector3{0, up, 0});
  }
}

template <class F>
void TweenOnEnable::Each(F f) {
  for (auto& t : tweenAlphas) {
    if (t) f(*t);
  }
  for (auto& t : tweenPositions) {
    if (t) f(*t);
  }
}

void TweenOnEnable::OnEnable() {
  Each([this](engine::UITweener& t) {
    t.duration = duration;
    if (t.isForward()) {
      t.ResetToBeginning();
      t.PlayForward();
    } else {
      // Reached when the tween last ran backwards, so this plays it forward.
      t.Play(!t.isForward());
    }
  });
}

void TweenOnEnable::PlayReverse() {
  Each([this](engine::UITweener& t) {
    t.duration = duration;
    t.Play(!t.isForward());
  });
}

void MenuCover::Apply(int covers) {
  for (auto& g : groups) {
    if (!g) continue;
    g->SetAlpha(covers > 0 ? 0.f : 1.f);
    g->interactable = g->blocksRaycasts = covers == 0;
  }
}

void CoversMenu::OnEnable() {
  // counted_ pairs each Add with one Remove, so a repeated call cannot upset the count.
  if (MenuCover* c = cover.get(); c && !counted_) {
    counted_ = true;
    c->Add();
  }
}

void CoversMenu::OnDisable() {
  if (counted_) {
    counted_ = false;
    if (MenuCover* c = cover.get()) c->Remove();
  }
}
