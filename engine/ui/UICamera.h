#pragma once
// The widget package's touch dispatcher: finds the widget under a touch (touch boxes only, highest
// depth first) and sends it OnPress(true/false), OnClick, OnDragStart, OnDrag(delta) and OnDragEnd,
// to WidgetTouchHandler components and to methods of those names registered with engine::Methods.
// The component reads the engine's mouse each frame; the static calls drive it directly.
#include "engine/core/Component.h"
#include "engine/core/math/Vector2.h"

namespace engine {

class UICamera : public Component {
 public:
  float dragThreshold = 10.f;  // pixels
  static GameObject* hoveredObject();
  static GameObject* RaycastWidget(Vector2 screenPoint);
  static void Press(Vector2 screenPoint);
  static void Move(Vector2 screenPoint);
  static void Release(Vector2 screenPoint);
  static void Tap(Vector2 screenPoint);
  void Update() override;
  std::string_view TypeName() const override { return "UICamera"; }

 private:
  bool wasDown_ = false;
};

}  // namespace engine
