/*
 * Combines the group settings that apply to an object by walking from it up through its ancestors.
 * One shared walk serves the alpha product and both input switches, which differ only in the
 * visitor they pass.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

void CanvasGroup::SetAlpha(float a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }

namespace {
// Visits the enabled groups from g upwards until one ignores its parents; stops early when f says so.
template <class F>
void ForGroups(const GameObject* g, F&& f) {
  for (Transform* t = g ? g->transform() : nullptr; t; t = t->parent()) {
    bool stop = false;
    for (CanvasGroup* cg : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!cg->enabled()) continue;
      if (!f(*cg)) return;
      // Noted rather than acted on at once, so other groups on the same object still count.
      if (cg->ignoreParentGroups) stop = true;
    }
    if (stop) return;
  }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* g) {
  float a = 1.f;
  ForGroups(g, [&](CanvasGroup& cg) {
    a *= cg.alpha();
    return true;
  });
  return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* g) {
  bool ok = true;
  ForGroups(g, [&](CanvasGroup& cg) {
    ok = cg.interactable;
    // The first group that is switched off ends the walk, so one is enough to refuse; with no
    // groups the answer is yes.
    return ok;
  });
  return ok;
}

bool CanvasGroup::BlocksRaycasts(const GameObject* g) {
  bool ok = true;
  ForGroups(g, [&](CanvasGroup& cg) {
    ok = cg.blocksRaycasts;
    return ok;
  });
  return ok;
}

}  // namespace engine
