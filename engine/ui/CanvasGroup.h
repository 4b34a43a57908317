#pragma once
// Alpha and input switches for a whole subtree. Nested groups multiply their alpha and combine their
// switches, unless a group ignores its parents' groups.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a);  // clamped to 0..1
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // Over the enabled groups from `g` up to the first group that ignores its parents.
  static float EffectiveAlpha(const GameObject* g);
  static bool AllowsInteraction(const GameObject* g);
  static bool BlocksRaycasts(const GameObject* g);

  std::string_view TypeName() const override { return "CanvasGroup"; }

 private:
  float alpha_ = 1.f;
};

}  // namespace engine
