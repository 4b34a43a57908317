#pragma once
// Marks a screen, window or toast of the screen manager and says how the shared elements should look
// while it is shown.
#include <vector>

#include "engine/core/GameObject.h"
#include "game/foundation/orvikui/UIManagerTypes.h"

namespace Orvik::UI {

class UIViewData : public engine::Component {
 public:
  UIManagerTypes::ElementState moneyElement;
  std::vector<UIManagerTypes::CustomElement> customElements;
};

// A screen that carries this wants the shared screen background, in its sprite and colour.
class ScreenBackground : public engine::Component {
 public:
  std::shared_ptr<const engine::Sprite> sprite;
  engine::Color color = engine::Color::white();

  void SetBackground(engine::GameObject* background) const;
};

}  // namespace Orvik::UI
