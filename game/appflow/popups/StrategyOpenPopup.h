#pragma once
// A menu button that opens one object and closes another: with its scale tween it plays the press
// first and switches after the tween (touches blocked meanwhile); without one, or when asked to, it
// switches at once.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/UITweener.h"

class StrategyOpenPopup : public engine::Component {
 public:
  engine::Ref<engine::GameObject> toOpen, toClose;
  std::vector<std::function<void()>> doImmediate, afterSwitch;
  bool isMute = false;
  bool isVibro = true;
  engine::Ref<engine::TweenScale> ts;
  // The menus' own full-screen blocker, switched on with the canvas lock (it lets itself go).
  static inline engine::Ref<engine::GameObject> guiLocker;

  void OnClick() { OnClickMe(false); }
  void PublicOnClickNoInst() { OnClickMe(false); }
  void OnClickInst() { OnClickMe(true); }
  void PublicOnClick() { OnClickMe(true); }
  float delay() const { return delay_; }

  void Awake() override;
  std::string_view TypeName() const override { return "StrategyOpenPopup"; }

 private:
  void OnClickMe(bool isInst);
  bool TryTween();
  void Switch();
  engine::Routine Delayed();
  float delay_ = 0.2f;
};
