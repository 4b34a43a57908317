#pragma once
// Button utilities of the screen manager: back to the main screen, close the top window.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/BoundEvent.h"
#include "engine/ui/Button.h"

namespace Orvik::UI {

class UtilitBackToMainScreen : public engine::Component {
 public:
  engine::Ref<engine::Button> buttonBackToMainScreen;
  engine::BoundEvent<> onComplete;
  void Start() override;
};

class UtilitCloseWindow : public engine::Component {
 public:
  engine::Ref<engine::Button> buttonCloseWindow;
  engine::BoundEvent<> onComplete;
  void Start() override;
};

}  // namespace Orvik::UI
