#pragma once
// A view's own show and hide animation, used by the screen manager instead of its default fade.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"

namespace Orvik::UI {

class UIOverrideAnimation : public engine::Component {
 public:
  bool IsShow() const { return isShow_; }
  virtual void PlayAnimationShow(float time, engine::Transform* oldScreen, std::function<void()> onComplete) = 0;
  virtual void PlayAnimationHide(float time, engine::Transform* newScreen) = 0;
  // End of a show or a hide. The show's callback is kept, so it runs again after every later hide.
  void AnimationComplete();

 protected:
  static void BlockRoot();
  bool isShow_ = false;
  std::function<void()> onComplete_;
};

// Drives an animator: "speed" = 1 / time, trigger "show" or "hide"; its clips call AnimationComplete.
class UIOverrideAnimationAnimator : public UIOverrideAnimation {
 public:
  engine::Ref<engine::Animator> animator;
  void PlayAnimationShow(float time, engine::Transform* oldScreen, std::function<void()> onComplete) override;
  void PlayAnimationHide(float time, engine::Transform* newScreen) override;
  void Awake() override;
  std::string_view TypeName() const override { return "UIOverrideAnimationAnimator"; }

 private:
  void FindAnimator();
};

// Slides the view sideways by the manager's width; the direction follows the two views' sibling order.
class UIOverrideAnimationScroll : public UIOverrideAnimation {
 public:
  void PlayAnimationShow(float time, engine::Transform* oldScreen, std::function<void()> onComplete) override;
  void PlayAnimationHide(float time, engine::Transform* newScreen) override;
  float screenWidth = 0;

 private:
  void Init();
  bool isInit = false;
  engine::Ref<engine::RectTransform> rectTransform;
};

// Slides the view up from below the screen (safe-area inset included) and back down.
class UIOverrideAnimationSettings : public UIOverrideAnimation {
 public:
  void PlayAnimationShow(float time, engine::Transform* oldScreen, std::function<void()> onComplete) override;
  void PlayAnimationHide(float time, engine::Transform* newScreen) override;
  float screenHeight = 0;

 private:
  void Init();
  bool isInit = false;
  engine::Ref<engine::RectTransform> rectTransform;
};

}  // namespace Orvik::UI
