/*
 * Connects two buttons to the screen manager at Start. Going back raises onComplete when the
 * manager calls back, while closing raises it before the window is hidden.
 */
#include "game/foundation/orvikui/utilits/Utilits.h"

#include "game/foundation/orvikui/UIManager.h"

namespace Orvik::UI {

void UtilitBackToMainScreen::Start() {
  if (!buttonBackToMainScreen) return;
  engine::Ref<UtilitBackToMainScreen> self = this;
  buttonBackToMainScreen->onClick.AddListener([self] {
    // The component may be gone by then, so the reference is tested inside the callback.
    UIManager::BackToMainScreen([self] {
      if (self) self->onComplete.Invoke();
    });
  });
}

void UtilitCloseWindow::Start() {
  if (!buttonCloseWindow) return;
  engine::Ref<UtilitCloseWindow> self = this;
  buttonCloseWindow->onClick.AddListener([self] {
    if (self) self->onComplete.Invoke();
    UIManager::HideWindow();
  });
}

}  // namespace Orvik::UI
