/*
 * Lets a view play its own show and hide through an animator, by a sideways slide or by a slide
 * from below. A play call blocks the manager's root group before it starts the motion, and isShow_
 * records the direction of that motion. AnimationComplete reads isShow_ at the end, deactivates
 * the view after a hide, gives input back and runs the stored callback.
 */
#include "game/foundation/orvikui/animations/UIOverrideAnimation.h"

#include "engine/core/Methods.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TweenShortcuts.h"
#include "game/foundation/orviknotch/NotchManager.h"
#include "game/foundation/orvikui/UIManager.h"

namespace Orvik::UI {
namespace {

// Null without a manager or without a canvas group on it; the callers then leave input as it is.
engine::CanvasGroup* RootGroup() {
  return UIManager::HasInstance() ? UIManager::Instance()->GetComponent<engine::CanvasGroup>() : nullptr;
}

}  // namespace

void UIOverrideAnimation::BlockRoot() {
  if (auto* g = RootGroup()) g->interactable = false;
}

void UIOverrideAnimation::AnimationComplete() {
  if (!isShow_) gameObject()->SetActive(false);
  // Done before the callback, so that a show started from it can block input again without this
  // line undoing it.
  if (auto* g = RootGroup()) g->interactable = true;
  if (onComplete_) {
    auto keep = onComplete_;  // the callback may start another show
    keep();
  }
}

void UIOverrideAnimationAnimator::Awake() {
  // A static local runs its initialiser once, so the method is registered a single time however
  // many instances wake up.
  static const bool registered = [] {
    engine::Methods::Register<UIOverrideAnimationAnimator>("AnimationComplete", &UIOverrideAnimation::AnimationComplete);
    return true;
  }();
  (void)registered;
}

void UIOverrideAnimationAnimator::FindAnimator() {
  // An animator that is already set is kept; otherwise it is looked up on this object.
  if (!animator) animator = GetComponent<engine::Animator>();
}

void UIOverrideAnimationAnimator::PlayAnimationShow(float time, engine::Transform*, std::function<void()> onComplete) {
  BlockRoot();
  FindAnimator();
  onComplete_ = std::move(onComplete);
  gameObject()->SetActive(true);
  if (animator) {
    // The time must be above 0, as it divides: 0.5 seconds gives a speed of 2.
    animator->SetFloat("speed", 1.f / time);
    animator->SetTrigger("show");
  }
  isShow_ = true;
}

void UIOverrideAnimationAnimator::PlayAnimationHide(float time, engine::Transform*) {
  BlockRoot();
  FindAnimator();
  if (animator) {
    animator->SetFloat("speed", 1.f / time);
    animator->SetTrigger("hide");
  }
  isShow_ = false;
}

void UIOverrideAnimationScroll::Init() {
  if (isInit) return;
  isInit = true;
  rectTransform = engine::RectOf(gameObject());
  // Measured once, at the first play, and kept after that; without a manager at that moment the
  // width stays 0.
  if (UIManager::HasInstance()) screenWidth = engine::RectOf(UIManager::Instance()->gameObject())->rect().width;
}

void UIOverrideAnimationScroll::PlayAnimationShow(float time, engine::Transform* oldScreen,
                                                  std::function<void()> onComplete) {
  BlockRoot();
  Init();
  gameObject()->SetActive(true);
  if (!oldScreen) return;  // nothing to slide against: shown in place
  const bool oldFirst = oldScreen->GetSiblingIndex() < transform()->GetSiblingIndex();
  // With a width of 1000, an old screen earlier in the sibling order makes this view start at 1000
  // and move left to 0; a later one makes it start at -1000 and move right.
  rectTransform->SetAnchoredPosition({oldFirst ? screenWidth : -screenWidth, 0});
  // The view may be gone when the tween ends, so the completion tests this reference before using
  // it.
  engine::Ref<UIOverrideAnimationScroll> self = this;
  engine::DOAnchorPosX(rectTransform.get(), 0, time).OnComplete([self] {
    if (self) self->AnimationComplete();
  });
  onComplete_ = std::move(onComplete);
  isShow_ = true;
}

void UIOverrideAnimationScroll::PlayAnimationHide(float time, engine::Transform* newScreen) {
  BlockRoot();
  Init();
  // Mirrors the show, so both views travel the same way: a view placed before the new screen
  // leaves to the left. With no new screen it leaves to the right.
  const bool thisFirst = newScreen && transform()->GetSiblingIndex() < newScreen->GetSiblingIndex();
  engine::Ref<UIOverrideAnimationScroll> self = this;
  engine::DOAnchorPosX(rectTransform.get(), thisFirst ? -screenWidth : screenWidth, time).OnComplete([self] {
    if (self) self->AnimationComplete();
  });
  isShow_ = false;
}

void UIOverrideAnimationSettings::Init() {
  if (isInit) return;
  isInit = true;
  rectTransform = engine::RectOf(gameObject());
  // The offset is added so that the view clears the bottom edge: a height of 800 and an offset of
  // 40 make it start at -840.
  screenHeight = rectTransform->rect().height + Orvik::Notch::NotchManager::Instance()->GetDownOffset();
}

void UIOverrideAnimationSettings::PlayAnimationShow(float time, engine::Transform*, std::function<void()> onComplete) {
  BlockRoot();
  Init();
  gameObject()->SetActive(true);
  // Only the vertical position is animated; x keeps its value.
  rectTransform->SetAnchoredPosition({rectTransform->anchoredPosition().x, -screenHeight});
  engine::Ref<UIOverrideAnimationSettings> self = this;
  engine::DOAnchorPosY(rectTransform.get(), 0, time).OnComplete([self] {
    if (self) self->AnimationComplete();
  });
  onComplete_ = std::move(onComplete);
  isShow_ = true;
}

void UIOverrideAnimationSettings::PlayAnimationHide(float time, engine::Transform*) {
  BlockRoot();
  Init();
  engine::Ref<UIOverrideAnimationSettings> self = this;
  engine::DOAnchorPosY(rectTransform.get(), -screenHeight, time).OnComplete([self] {
    if (self) self->AnimationComplete();
  });
  isShow_ = false;
}

}  // namespace Orvik::UI
