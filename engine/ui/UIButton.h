#pragma once
// A widget-package button: a tap calls its bound operations (target component + method name through
// engine::Methods) and code callbacks, while it is enabled. `current` names the button during the call.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"

namespace engine {

// One bound operation.
struct EventDelegate {
  Ref<Component> target;
  std::string method;
  std::function<void()> callback;  // instead of target and method
  static void Execute(const std::vector<EventDelegate>& list);
};

// Receives the widget package's touch notifications (the package also calls methods of these names
// registered with engine::Methods on other components).
class WidgetTouchHandler {
 public:
  virtual ~WidgetTouchHandler() = default;
  virtual void OnPress(bool /*pressed*/) {}
  virtual void OnClick() {}
  virtual void OnDragStart() {}
  virtual void OnDrag(Vector2 /*delta*/) {}
  virtual void OnDragEnd() {}
};

class UIButton : public Component, public WidgetTouchHandler {
 public:
  static UIButton* current();
  std::vector<EventDelegate> onClick;
  // What the button says where it has no label of its own (the window shows it as a caption).
  std::string caption;
  bool isEnabled() const { return isEnabled_; }
  void SetIsEnabled(bool on) { isEnabled_ = on; }
  void OnClick() override;
  std::string_view TypeName() const override { return "UIButton"; }

 private:
  bool isEnabled_ = true;
};

}  // namespace engine
