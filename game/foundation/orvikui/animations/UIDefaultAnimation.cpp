/*
 * Fades views through the alpha of their canvas groups. AddProcess puts a view at its start alpha,
 * blocks input on the root group and queues a process; Update advances the queue by unscaled time,
 * applies the end effects and removes what has finished. AddProcessOfNecessity is a filter in
 * front of AddProcess that lets a request through only from the opposite end state.
 */
#include "game/foundation/orvikui/animations/UIDefaultAnimation.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/math/Mathf.h"
#include "game/foundation/orvikui/UIManager.h"

namespace Orvik::UI {
namespace {

// The alpha for a newly added group decides how a view without one is judged:
// AddProcessOfNecessity passes 0, so such a view counts as hidden and only a show is queued for
// it.
engine::CanvasGroup* GroupOf(engine::GameObject* view, float alphaWhenAdded) {
  auto* group = view->GetComponent<engine::CanvasGroup>();
  if (!group) {
    group = view->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(alphaWhenAdded);
  }
  return group;
}

}  // namespace

void UIDefaultAnimation::Awake() {
  if (!mainCanvasGroup) mainCanvasGroup = GetComponent<engine::CanvasGroup>();
}

float UIDefaultAnimation::TimeOf(UIManagerTypes::EnTypeUI type) const {
  auto* manager = GetComponent<UIManager>();
  // The manager is looked up on this same object; without one a fade takes 0.2 seconds for each
  // type.
  if (!manager) return 0.2f;
  switch (type) {
    case UIManagerTypes::EnTypeUI::WINDOW:
      return manager->timeAnimationWindow;
    case UIManagerTypes::EnTypeUI::NOTIFICATION:
      return manager->timeAnimationNotification;
    default:
      return manager->timeAnimationScreen;
  }
}

void UIDefaultAnimation::AddProcess(engine::GameObject* view, bool state, UIManagerTypes::EnTypeUI type,
                                    std::function<void()> func) {
  if (!engine::Alive(view)) return;
  engine::CanvasGroup* group = GroupOf(view, 1.f);
  const float finish = state ? 1.f : 0.f;
  // A fade covers the full range whatever the current alpha: a show runs from 0 to 1, a hide from
  // 1 to 0.
  const float start = 1.f - finish;
  // Reads the root group, not the view's own: showing an active view does nothing whatever its alpha.
  if (view->activeSelf() && mainCanvasGroup && mainCanvasGroup->alpha() == finish) return;
  const bool fading = std::any_of(animationProcesses.begin(), animationProcesses.end(),
                                  [&](const auto& p) { return p->localGroup.get() == group; });
  // One fade per group: a request made meanwhile is dropped together with its callback, even if it
  // goes the other way.
  if (fading) return;
  auto p = std::make_shared<AnimationProcess>();
  p->mainGroup = mainCanvasGroup;
  p->localGroup = group;
  p->startValue = start;
  p->finishValue = finish;
  p->time = TimeOf(type);
  p->func = std::move(func);
  group->SetAlpha(start);
  if (mainCanvasGroup) mainCanvasGroup->interactable = false;
  // Activated after the alpha is set to 0, so the view does not appear at its old alpha first.
  if (start == 0.f) view->SetActive(true);
  animationProcesses.push_back(std::move(p));
}

void UIDefaultAnimation::AddProcessOfNecessity(engine::GameObject* view, bool state, UIManagerTypes::EnTypeUI type) {
  if (!engine::Alive(view)) return;
  const float alpha = GroupOf(view, 0.f)->alpha();
  // Exact ends only: a view at alpha 0.5 gets no fade in either direction.
  if ((alpha == 1.f && !state) || (alpha == 0.f && state)) AddProcess(view, state, type, nullptr);
}

void UIDefaultAnimation::Update() {
  const float dt = engine::Time::unscaledDeltaTime();
  std::vector<bool> complete;
  // By index: a completion may add a fade, which is advanced in this same pass.
  for (size_t i = 0; i < animationProcesses.size(); ++i) {
    // A shared copy, because a callback may add to the list and move its storage.
    std::shared_ptr<AnimationProcess> p = animationProcesses[i];
    complete.push_back(false);
    engine::CanvasGroup* group = p->localGroup.get();
    if (!group) {
      complete[i] = true;  // its view has gone
      continue;
    }
    // With a time of 0.2 and frames of 0.05 each step adds 0.25, so the fade ends on the fourth
    // frame; a time of 0 ends it at once.
    p->interpolateValue = p->time > 0.f ? p->interpolateValue + dt / p->time : 1.f;
    group->SetAlpha(p->startValue + engine::Mathf::Clamp01(p->interpolateValue) * (p->finishValue - p->startValue));
    if (group->alpha() != p->finishValue) continue;
    complete[i] = true;
    if (p->finishValue == 0.f) group->gameObject()->SetActive(false);
    // Input returns before the callback runs, so a fade started there can block it again.
    if (p->mainGroup) p->mainGroup->interactable = true;
    if (p->func) p->func();
  }
  // Backwards, so that an erase does not shift the indexes still to be visited.
  for (size_t i = complete.size(); i-- > 0;) {
    if (complete[i]) animationProcesses.erase(animationProcesses.begin() + static_cast<long>(i));
  }
}

}  // namespace Orvik::UI
